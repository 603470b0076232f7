// JniHost: calls by name with their local references released, Java exceptions turned into
// HostCallError, and the natives that queue the activity's calls for the game.
#include "platform/jni/JniHost.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "engine/Log.h"
#include "platform/jni/JniText.h"

namespace prowl {
namespace {

// The hosts alive, so a native call finds the game of its activity, or none once it is gone.
struct Registry {
    std::mutex lock;
    std::vector<JniHost*> hosts;
};

Registry& Hosts() {
    static Registry registry;
    return registry;
}

// The pending exception as "java.lang.IllegalStateException: text", cleared; empty when none.
std::string TakeException(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return {};
    env->ExceptionClear();
    std::string text = "a Java exception";
    jclass object = env->FindClass("java/lang/Object");
    jmethodID toString = object ? env->GetMethodID(object, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        auto described = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        if (env->ExceptionCheck()) env->ExceptionClear();
        else if (described) text = FromJavaString(env, described);
    } else {
        env->ExceptionClear();
    }
    return text;
}

// One native per method name: a native is told nothing of which method it stands for.
constexpr std::array<const char*, 5> TextCalls{"javaToQor_setUrl", "javaToQor_isShowNotice", "javaToQor_isShowShop",
                                               "javaToQor_isShowAD", "javaToQor_isShowLog"};

template <size_t I>
void JNICALL PostText(JNIEnv* env, jobject self, jstring text) {
    JniHost::Deliver(env, self, TextCalls[I], FromJavaString(env, text));
}

void JNICALL PostInitEnd(JNIEnv* env, jobject self) { JniHost::Deliver(env, self, "javaToQor_InitEnd", std::nullopt); }

template <size_t... I>
std::array<JNINativeMethod, sizeof...(I) + 1> Natives(std::index_sequence<I...>) {
    return {JNINativeMethod{const_cast<char*>(TextCalls[I]), const_cast<char*>("(Ljava/lang/String;)V"),
                            reinterpret_cast<void*>(&PostText<I>)}...,
            JNINativeMethod{const_cast<char*>("javaToQor_InitEnd"), const_cast<char*>("()V"),
                            reinterpret_cast<void*>(&PostInitEnd)}};
}

// Registers on the activity's class, or on the first superclass that declares the natives.
bool RegisterNatives(JNIEnv* env, jobject activity) {
    static const auto natives = Natives(std::make_index_sequence<TextCalls.size()>{});
    env->PushLocalFrame(4);
    bool done = false;
    for (jclass cls = env->GetObjectClass(activity); cls && !done; cls = env->GetSuperclass(cls)) {
        done = env->RegisterNatives(cls, natives.data(), static_cast<jint>(natives.size())) == JNI_OK;
        if (!done) env->ExceptionClear();
    }
    env->PopLocalFrame(nullptr);
    return done;
}

}  // namespace

JniHost::JniHost(JavaVM* vm, jobject activity) : vm_(vm) {
    JNIEnv* env = Env();
    activity_ = env->NewGlobalRef(activity);
    if (!RegisterNatives(env, activity_))
        Debug::Warn("JniHost: the activity declares no javaToQor_* natives; the host cannot call the game");
    std::lock_guard guard(Hosts().lock);
    Hosts().hosts.push_back(this);
}

JniHost::~JniHost() {
    {
        std::lock_guard guard(Hosts().lock);
        auto& hosts = Hosts().hosts;
        hosts.erase(std::remove(hosts.begin(), hosts.end(), this), hosts.end());
    }
    Env()->DeleteGlobalRef(activity_);
}

JNIEnv* JniHost::Env() const {
    void* env = nullptr;
    if (vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) vm_->AttachCurrentThread(&env, nullptr);
    return static_cast<JNIEnv*>(env);
}

void JniHost::Connect(HostLink link) {
    std::lock_guard guard(linkLock_);
    link_ = std::move(link);
}

void JniHost::Call(std::string_view method, std::optional<std::string_view> arg) {
    JNIEnv* env = Env();
    std::string failure;
    // Everything made below is a local reference of this frame, released at its end.
    if (env->PushLocalFrame(8) != JNI_OK) {
        failure = TakeException(env);
    } else {
        jclass cls = env->GetObjectClass(activity_);
        const std::string name(method);
        jmethodID id = env->GetMethodID(cls, name.c_str(), arg ? "(Ljava/lang/String;)V" : "()V");
        if (!id) {
            TakeException(env);
            failure = fmt::format("the host has no method {}{}", method, arg ? "(String)" : "()");
        } else if (arg) {
            jstring text = ToJavaString(env, *arg);
            if (text) env->CallVoidMethod(activity_, id, text);
            failure = TakeException(env);
        } else {
            env->CallVoidMethod(activity_, id);
            failure = TakeException(env);
        }
        env->PopLocalFrame(nullptr);
    }
    if (!failure.empty()) throw HostCallError(fmt::format("host method {} failed: {}", method, failure));
}

bool JniHost::Deliver(JNIEnv* env, jobject self, const char* method, std::optional<std::string> arg) {
    std::lock_guard guard(Hosts().lock);
    for (JniHost* host : Hosts().hosts) {
        if (!env->IsSameObject(self, host->activity_)) continue;
        std::lock_guard linkGuard(host->linkLock_);
        if (!host->link_.post) return false;
        host->link_.post(std::string(BridgeObjectName), method, std::move(arg));
        return true;
    }
    return false;
}

}  // namespace prowl
