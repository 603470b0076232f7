// OrvaPay: the bridge's singleton rule, its calls to the host and the host's calls into it.
#include "game/host/OrvaPay.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/HostActivity.h"

namespace prowl {
namespace {

// Carries messages both ways between the game and the host and keeps what the host hands over.
// Outgoing calls go through SendMsgToAndroid, which logs the method's name and text and then calls
// the host. Incoming calls store their value and log it, while picture addresses are split by
// SetUrl and added to a list. The logging switch is only stored when it arrives and takes effect
// in javaToQor_InitEnd, so the host has to send it before that call.
void Say(std::string_view message) { Debug::Log(fmt::format("{}{}", OrvaPay::TAG, message)); }

}  // namespace

void OrvaPay::Awake() {
    // The second test lets the bridge that already holds Instance pass. A later copy returns
    // before it can touch Instance or be kept across scenes.
    if (Instance && !IsInstance()) {
        Destroy(Object());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(Object());
    isInit_ = false;
    imaUrl_.clear();
}

void OrvaPay::Start() {
    // A second bridge is only waiting for the end of the frame to go.
    if (IsInstance()) qorToJava_initQuest();
}

void OrvaPay::qorToJava_initQuest() {
    Say(" qorToJava_initQuest =Quen= 游戏层初始化");
    SendMsgToAndroid("qorToJava_initQuest", std::nullopt);
}

void OrvaPay::qorToJava_msg(std::string_view code) {
    Say(fmt::format(" qorToJava_msg == {}", code));
    SendMsgToAndroid("qorToJava_msg", code);
}

void OrvaPay::qorToJava_exit() {
    Say(" qorToJava_exit");
    SendMsgToAndroid("qorToJava_exit", std::nullopt);
}

void OrvaPay::qorToJava_showUrl(int id) {
    // The id travels as decimal text, so 7 goes out as "7". The local string keeps the characters
    // alive while the views made from it are in use.
    const std::string text = std::to_string(id);
    Say("qorToJava_showUrl " + text);
    SendMsgToAndroid("qorToJava_showUrl", text);
}

void OrvaPay::qorToJava_clickUrl(int id) {
    const std::string text = std::to_string(id);
    Say("qorToJava_clickUrl " + text);
    SendMsgToAndroid("qorToJava_clickUrl", text);
}

void OrvaPay::SendMsgToAndroid(std::string_view methodName, std::optional<std::string_view> msg) {
    // A call without an argument and one with an empty text log the same line; the host call below
    // still gets the optional itself, which keeps them apart.
    Say(fmt::format(" {} and msg is {}", methodName, msg.value_or("")));
    Host::Activity().Call(methodName, msg);
}

void OrvaPay::javaToQor_setUrl(std::string_view str) {
    Say(fmt::format("javaToQor_setUrl {}", str));
    SetUrl(str);
}

void OrvaPay::javaToQor_isShowNotice(std::string_view str) {
    isShowNotice = str;
    Say(fmt::format(" javaToQor_isShowNotice == {}", str));
}

void OrvaPay::javaToQor_isShowShop(std::string_view str) {
    isShowShop = str;
    Say(fmt::format(" javaToQor_isShowShop == {}", str));
}

void OrvaPay::javaToQor_isShowAD(std::string_view str) {
    isShowAD = str;
    Say(fmt::format("javaToQor_haveisShowAD == {}", str));
}

void OrvaPay::javaToQor_isShowLog(std::string_view str) {
    isShowLog = str != "0";
    Say(fmt::format("javaToQor_isShowLog == {}", str));
}

void OrvaPay::javaToQor_InitEnd() {
    Say("javaToQor_InitEnd");
    // Runs after the line above is logged, so that line still falls under the earlier setting.
    Debug::SetEnabled(isShowLog);
    isInit_ = true;
}

void OrvaPay::SetUrl(std::string_view str) {
    Say("开始传入URL");
    // For "a|b||c" the pieces start at 0, 2, 4 and 5; the one at 4 is empty and skipped, and start
    // 7 exceeds the size 6 and ends the loop. An empty text makes one pass and adds nothing.
    for (size_t start = 0; start <= str.size();) {
        // Without a further bar, find returns npos, the largest size_t, so the minimum makes the
        // last piece end with the text.
        size_t bar = std::min(str.find('|', start), str.size());
        std::string_view piece = str.substr(start, bar - start);
        if (!piece.empty()) {
            Say(fmt::format(" 传入URL为 {}", piece));
            // Builds an owned string, because the piece only points into the caller's text.
            imaUrl_.emplace_back(piece);
        }
        start = bar + 1;
    }
}

std::string OrvaPay::ImaUrlText() const { return fmt::format("{}", fmt::join(imaUrl_, "|")); }

void OrvaPay::Bind(Binder& b) {
    b.Field("isShowShop", &OrvaPay::isShowShop);
    b.Field("isShowNotice", &OrvaPay::isShowNotice);
    b.Field("isShowAD", &OrvaPay::isShowAD);
    b.Field("isShowNT", &OrvaPay::isShowNT);
    b.Field("isShowLog", &OrvaPay::isShowLog);
    b.ReadOnly("ImaUrl", &OrvaPay::ImaUrlText);
    b.ReadOnly("isInit", &OrvaPay::isInit);
    b.Operation("qorToJava_initQuest", &OrvaPay::qorToJava_initQuest);
    b.Operation("qorToJava_msg", &OrvaPay::qorToJava_msg);
    b.Operation("qorToJava_exit", &OrvaPay::qorToJava_exit);
    b.Operation("qorToJava_showUrl", &OrvaPay::qorToJava_showUrl);
    b.Operation("qorToJava_clickUrl", &OrvaPay::qorToJava_clickUrl);
    b.Operation("javaToQor_setUrl", &OrvaPay::javaToQor_setUrl);
    b.Operation("javaToQor_isShowNotice", &OrvaPay::javaToQor_isShowNotice);
    b.Operation("javaToQor_isShowShop", &OrvaPay::javaToQor_isShowShop);
    b.Operation("javaToQor_isShowAD", &OrvaPay::javaToQor_isShowAD);
    b.Operation("javaToQor_isShowLog", &OrvaPay::javaToQor_isShowLog);
    b.Operation("javaToQor_InitEnd", &OrvaPay::javaToQor_InitEnd);
}

}  // namespace prowl
