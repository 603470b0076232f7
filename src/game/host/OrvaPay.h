// OrvaPay: the message bridge between the game and the host app, and the switches the host hands over.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

/// The one behaviour through which the game and its host talk. The host addresses its calls
/// (`javaToQor_*`) to the bridge's scene object by name, so the object is named "OrvaPay";
/// they arrive between frames. The game's calls to the host (`qorToJava_*`) are synchronous.
///
/// The first bridge created becomes `Instance` and survives every scene change; a later copy
/// removes its object at the end of the frame and takes no part meanwhile. Switches are
/// texts: exactly "0" is off, any other text (the empty one too) is on.
class OrvaPay : public Behaviour {
    PROWL_COMPONENT(OrvaPay, Behaviour)
public:
    static constexpr std::string_view TAG = "OrvaPay";

    /// The one live bridge; empty while none exists.
    static inline Ref<OrvaPay> Instance;

    std::string isShowShop = "0";    ///< gold-shop entry points
    std::string isShowNotice = "0";  ///< gift notices
    std::string isShowAD = "0";      ///< stored as received; nothing reads it
    std::string isShowNT = "0";      ///< remote image banners; the host has no call that sets it
    bool isShowLog = true;           ///< whether logging stays on once the host's start-up is over

    /// Banner picture addresses in the order received; never cleared.
    const std::vector<std::string>& ImaUrl() const { return imaUrl_; }
    /// True once the host has reported the end of its start-up; never false again.
    bool isInit() const { return isInit_; }

    void Awake() override;
    void Start() override;

    // Game to host. Each logs its own line, then calls the host's method of the same name.
    // A failing host method throws HostCallError to the caller after the call's handles are
    // released; no field of the bridge has changed then.
    void qorToJava_initQuest();
    void qorToJava_msg(std::string_view code);
    /// Asks the host to end the app; the game itself goes on until the host does.
    void qorToJava_exit();
    void qorToJava_showUrl(int id);
    void qorToJava_clickUrl(int id);

    // Host to game: the texts are stored as they come, unchecked.
    void javaToQor_setUrl(std::string_view str);
    void javaToQor_isShowNotice(std::string_view str);
    void javaToQor_isShowShop(std::string_view str);
    void javaToQor_isShowAD(std::string_view str);
    void javaToQor_isShowLog(std::string_view str);
    /// Applies the logging switch, then marks the host's start-up as finished.
    void javaToQor_InitEnd();

    /// Appends every non-empty piece of a "|"-separated address list to ImaUrl.
    void SetUrl(std::string_view str);
    /// Logs the call, then invokes the host's method with no or one text argument.
    void SendMsgToAndroid(std::string_view methodName, std::optional<std::string_view> msg);

    static void Bind(Binder& b);

private:
    std::string ImaUrlText() const;
    bool IsInstance() const { return Instance.Get() == this; }

    std::vector<std::string> imaUrl_;
    bool isInit_ = false;
};

}  // namespace prowl
