// The JNI host against a JVM started in this process: a start-up through it, the calls both
// ways, a Java exception reaching the caller, and every handle released.
#include "platform/jni/JniHost.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/host/OrvaPay.h"
#include "platform/jni/JniText.h"

namespace prowl::test {
namespace {

// Runs the JNI host against a real JVM, with a Java RecordingActivity standing at the other end.
// Jvm() starts one JVM on first use and returns it to all later callers. Activity wraps the Java
// object and checks for exceptions after its calls, while JniWorld installs a host for that object
// and connects it to a World. Calls out are read back as recorded text; calls in are queued and
// take effect when the World runs a frame. The host and the debug switch are shared by the whole
// process, so JniWorld resets both when it goes.
JavaVM* Jvm() {
    static JavaVM* vm = [] {
        JavaVM* made = nullptr;
        JNIEnv* env = nullptr;
        // The option below points into this string, so it has to live until JNI_CreateJavaVM
        // returns.
        std::string classPath = std::string("-Djava.class.path=") + PROWL_JNI_CLASSPATH;
        JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xcheck:jni"), nullptr}};
        // The 2 is the number of options, and JNI_FALSE makes the JVM refuse to start on an option
        // it does not know.
        JavaVMInitArgs args{JNI_VERSION_1_8, 2, options, JNI_FALSE};
        if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK) return static_cast<JavaVM*>(nullptr);
        return made;
    }();
    return vm;
}

/// A RecordingActivity and the helpers to drive it from the test.
struct Activity {
    JNIEnv* env;
    jclass cls;
    jobject object;  // global

    Activity() {
        JavaVM* vm = Jvm();
        EXPECT_NE(vm, nullptr) << "the JVM did not start";
        // A JNIEnv belongs to one thread. The thread that created the JVM is attached to it
        // already, so the tests get theirs here without attaching.
        vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
        jclass local = env->FindClass("prowl/host/test/RecordingActivity");
        NoException();
        EXPECT_NE(local, nullptr) << "RecordingActivity is not on the class path";
        cls = static_cast<jclass>(env->NewGlobalRef(local));
        jobject made = env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V"));
        NoException();
        object = env->NewGlobalRef(made);
        // Native code that Java did not call gets no automatic release of local references. Left
        // in place, this one would keep the Java object alive and the release test could never see
        // it collected.
        env->DeleteLocalRef(made);
        env->DeleteLocalRef(local);
    }
    ~Activity() {
        if (object) env->DeleteGlobalRef(object);
        env->DeleteGlobalRef(cls);
    }

    // Each recorded call is followed by a space and carries its text in parentheses if it had one,
    // which is why expected strings end in a blank.
    std::string Calls() {
        auto text = static_cast<jstring>(env->CallObjectMethod(object, Method("calls", "()Ljava/lang/String;")));
        NoException();
        std::string out = FromJavaString(env, text);
        env->DeleteLocalRef(text);
        return out;
    }
    void Void(const char* name, std::string_view arg) {
        jstring text = ToJavaString(env, arg);
        env->CallVoidMethod(object, Method(name, "(Ljava/lang/String;)V"), text);
        env->DeleteLocalRef(text);
        NoException();
    }
    // The third text is fixed at "1"; the start-up test reads it back as isShowAD.
    void StartUp(const char* shop, const char* notice, const char* log, const char* urls) {
        jstring texts[] = {ToJavaString(env, shop), ToJavaString(env, notice), ToJavaString(env, "1"),
                           ToJavaString(env, log), ToJavaString(env, urls)};
        env->CallVoidMethod(object, Method("setStartUp", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                            texts[0], texts[1], texts[2], texts[3], texts[4]);
        NoException();
        for (jstring t : texts) env->DeleteLocalRef(t);
    }
    bool Bool(const char* name) {
        const bool result = env->CallBooleanMethod(object, Method(name, "()Z"));
        NoException();
        return result;
    }
    // The JVM checks (-Xcheck:jni) that every call is followed by this.
    void NoException() { EXPECT_FALSE(env->ExceptionCheck()); }
    jmethodID Method(const char* name, const char* signature) { return env->GetMethodID(cls, name, signature); }
};

/// A world with the bridge, whose host is the JNI host of `activity`, connected as a session does.
struct JniWorld {
    Activity activity;
    World w;
    OrvaPay& bridge = w.Spawn("OrvaPay").Add<OrvaPay>();
    JniHost* host = nullptr;

    JniWorld() {
        auto made = std::make_unique<JniHost>(Jvm(), activity.object);
        host = made.get();
        Host::Install(std::move(made));
        Host::Activity().Connect({[this](std::string o, std::string m, std::optional<std::string> a) {
                                      w.QueueCall(std::move(o), std::move(m), std::move(a));
                                  },
                                  {}});
    }
    // The callback given to Connect captures this and queues into w, so the host is removed before
    // the members are destroyed. A start-up with log "0" switches Debug off, and later tests need
    // it on again.
    ~JniWorld() {
        Host::Install(nullptr);
        Debug::SetEnabled(true);
    }
};

TEST(JniHost, AStartUpThroughTheJvmSetsTheSwitchesAndEndsIt) {
    JniWorld t;
    // The "||" separates the addresses, so this text becomes a list of two. The empty notice must
    // replace the bridge's initial "0".
    t.activity.StartUp("1", "", "0", "http://127.0.0.1/a.png||http://127.0.0.1/b.png");
    t.w.RunFrames(1);
    EXPECT_EQ(t.activity.Calls(), "qorToJava_initQuest ");
    EXPECT_FALSE(t.bridge.isInit()) << "the answers arrive between frames";
    t.w.RunFrames(1);
    EXPECT_EQ(t.bridge.isShowShop, "1");
    EXPECT_EQ(t.bridge.isShowNotice, "");
    EXPECT_EQ(t.bridge.isShowAD, "1");
    EXPECT_FALSE(t.bridge.isShowLog);
    EXPECT_EQ(t.bridge.ImaUrl(), (std::vector<std::string>{"http://127.0.0.1/a.png", "http://127.0.0.1/b.png"}));
    EXPECT_TRUE(t.bridge.isInit());
    EXPECT_FALSE(Debug::Enabled());
}

TEST(JniHost, InvokesEveryMethodByNameWithItsText) {
    JniWorld t;
    t.bridge.qorToJava_msg("100");
    t.bridge.qorToJava_showUrl(2);
    t.bridge.qorToJava_clickUrl(0);
    t.bridge.qorToJava_exit();
    for (const char* method : {"Move", "Service", "Reward", "Reward1", "Reward3"}) Host::Activity().Call(method, std::nullopt);
    // The wolf emoji lies outside the Basic Multilingual Plane: Java stores it as a surrogate
    // pair, and JNI's modified UTF-8 encodes it differently from standard UTF-8. It must still
    // come back unchanged.
    Host::Activity().Call("qorToJava_msg", "狼 🐺");
    EXPECT_EQ(t.activity.Calls(),
              "qorToJava_msg(100) qorToJava_showUrl(2) qorToJava_clickUrl(0) qorToJava_exit Move Service Reward "
              "Reward1 Reward3 qorToJava_msg(狼 🐺) ");
}

TEST(JniHost, AJavaExceptionReachesTheCallerAsAnErrorAndTheHostGoesOn) {
    JniWorld t;
    t.activity.Void("failOn", "qorToJava_msg");
    try {
        t.bridge.qorToJava_msg("100");
        ADD_FAILURE() << "no error";
    } catch (const HostCallError& e) {
        EXPECT_STREQ(e.what(), "host method qorToJava_msg failed: java.lang.IllegalStateException: qorToJava_msg refused");
    }
    // With an exception pending, few JNI functions may be called, so the host has to clear it
    // before it throws its own error.
    EXPECT_FALSE(t.activity.env->ExceptionCheck());
    EXPECT_THROW(Host::Activity().Call("NoSuchMethod", std::nullopt), HostCallError);
    // The method exists, but not with a text parameter, so the presence of an argument is part of
    // the lookup.
    EXPECT_THROW(Host::Activity().Call("qorToJava_exit", "an argument it does not take"), HostCallError);
    EXPECT_FALSE(t.activity.env->ExceptionCheck());
    t.bridge.qorToJava_exit();
    EXPECT_EQ(t.activity.Calls(), "qorToJava_exit ");
}

TEST(JniHost, ACallFromAJavaThreadArrivesInTheNextFrame) {
    JniWorld t;
    // One frame is enough only because the call has been posted by the time this helper returns.
    t.activity.Void("noticeFromAnotherThread", "7");
    EXPECT_EQ(t.bridge.isShowNotice, "0");
    t.w.RunFrames(1);
    EXPECT_EQ(t.bridge.isShowNotice, "7");
}

TEST(JniHost, ReleasesTheArgumentsAndTheActivity) {
    Activity activity;
    JNIEnv* env = activity.env;
    jclass weakClass = env->FindClass("java/lang/ref/WeakReference");
    // A WeakReference does not keep its target alive, so it can tell when the last strong
    // reference to the activity has gone.
    jobject localWeak = env->NewObject(weakClass, env->GetMethodID(weakClass, "<init>", "(Ljava/lang/Object;)V"), activity.object);
    jobject weak = env->NewGlobalRef(localWeak);
    env->DeleteLocalRef(localWeak);
    activity.NoException();
    jmethodID collected = env->GetStaticMethodID(activity.cls, "collected", "(Ljava/lang/ref/WeakReference;)Z");
    auto isCollected = [&] {
        const bool gone = env->CallStaticBooleanMethod(activity.cls, collected, weak);
        activity.NoException();
        return gone;
    };
    {
        JniHost host(Jvm(), activity.object);
        for (int i = 0; i < 1000; ++i) host.Call("qorToJava_msg", "100");
        EXPECT_TRUE(activity.Bool("lastArgumentCollected")) << "the host still holds an argument";
        // From here the host's own global reference alone keeps the activity alive. The null on
        // the next line stops the destructor from deleting the same reference twice.
        env->DeleteGlobalRef(activity.object);
        activity.object = nullptr;
        EXPECT_FALSE(isCollected()) << "the host holds the activity";
    }
    EXPECT_TRUE(isCollected()) << "the host kept the activity";
    env->DeleteGlobalRef(weak);
    env->DeleteLocalRef(weakClass);
}

TEST(JniHost, CallsIntoAGameThatIsGoneAreDropped) {
    Activity activity;
    {
        JniHost host(Jvm(), activity.object);
        host.Connect({[](std::string, std::string, std::optional<std::string>) { ADD_FAILURE() << "posted"; }, {}});
        // Connecting with empty callbacks replaces the one that would fail the test, so the next
        // call finds nobody to post to. The call after the block comes when the host itself is
        // gone.
        host.Connect({});
        activity.Void("noticeFromAnotherThread", "1");
    }
    activity.Void("noticeFromAnotherThread", "1");
}

}  // namespace
}  // namespace prowl::test
