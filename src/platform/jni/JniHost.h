// JniHost: the host activity reached through JNI, as an app that hosts the game on a JVM provides it.
#pragma once

#include <jni.h>

#include <mutex>

#include "platform/HostActivity.h"

namespace prowl {

/// Calls the activity object's methods by name: "()V" without an argument, otherwise
/// "(Ljava/lang/String;)V". The activity's class (or the first of its superclasses that
/// declares them) gets the natives `javaToQor_setUrl`, `javaToQor_isShowNotice`,
/// `javaToQor_isShowShop`, `javaToQor_isShowAD`, `javaToQor_isShowLog` (one String each)
/// and `javaToQor_InitEnd`, which queue the call for the bridge object while a game is
/// connected, from whichever thread calls them.
///
/// Every local reference a call makes (the class, the argument, an exception) is released
/// before it returns, failed or not; a Java exception is cleared and thrown on as
/// HostCallError with the exception's text. The activity is held by a global reference,
/// released with the host. Call runs on the game's thread, which must be attached to the
/// JVM (or is attached here on the first call).
class JniHost final : public HostActivity {
public:
    /// `activity` may be a local reference; the host keeps a global one. A class without
    /// the natives is logged and leaves the host one-way (its calls still work).
    JniHost(JavaVM* vm, jobject activity);
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    void Call(std::string_view method, std::optional<std::string_view> arg) override;
    void Connect(HostLink link) override;

    /// Hands a native call of the activity `self` to its host's game; false when no connected
    /// host holds that activity (the call is dropped). Safe from any thread.
    static bool Deliver(JNIEnv* env, jobject self, const char* method, std::optional<std::string> arg);

private:
    JNIEnv* Env() const;

    JavaVM* vm_;
    jobject activity_;
    std::mutex linkLock_;  // the natives read the link from the JVM's threads
    HostLink link_;
};

}  // namespace prowl
