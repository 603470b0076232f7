// ProwlActivity: the host side of the game's message bridge, as the game invokes it through JNI.
package prowl.host;

/**
 * The methods the game calls by name ("qorToJava_*" and the rampage mode's "Move",
 * "Service", "Reward", "Reward1", "Reward3") and the calls it takes back ("javaToQor_*"),
 * which are native: the game queues them for its bridge object and delivers them between
 * frames, so they may be called from any thread.
 *
 * <p>The host's start-up answers the game's announcement with the switches and banner
 * addresses set here, then reports its end. An app that hosts the game subclasses this
 * (or keeps these methods on its own activity class, natives included) and overrides the
 * hooks to show its adverts, open banners and finish itself.
 */
public class ProwlActivity {
    private String isShowShop = "0";
    private String isShowNotice = "1";
    private String isShowAD = "1";
    private String isShowLog = "1";
    private String bannerUrls = "";

    /** The switches and banner addresses ("|"-separated) the next start-up hands over. */
    public void setStartUp(String shop, String notice, String ad, String log, String urls) {
        isShowShop = shop;
        isShowNotice = notice;
        isShowAD = ad;
        isShowLog = log;
        bannerUrls = urls;
    }

    // Game to host.
    public void qorToJava_initQuest() {
        javaToQor_isShowShop(isShowShop);
        javaToQor_isShowNotice(isShowNotice);
        javaToQor_isShowAD(isShowAD);
        javaToQor_isShowLog(isShowLog);
        if (!bannerUrls.isEmpty()) javaToQor_setUrl(bannerUrls);
        javaToQor_InitEnd();
    }

    public void qorToJava_msg(String code) { onMessage(code); }

    public void qorToJava_exit() { onExit(); }

    public void qorToJava_showUrl(String id) { onBannerShown(id); }

    public void qorToJava_clickUrl(String id) { onBannerClicked(id); }

    // The rampage mode's direct calls.
    public void Move() { onMissionCall("Move"); }

    public void Service() { onMissionCall("Service"); }

    public void Reward() { onMissionCall("Reward"); }

    public void Reward1() { onMissionCall("Reward1"); }

    public void Reward3() { onMissionCall("Reward3"); }

    // What an app does with them; nothing here.
    protected void onMessage(String code) {}

    /** The player asked to leave: ending the app is the host's job. */
    protected void onExit() {}

    protected void onBannerShown(String id) {}

    protected void onBannerClicked(String id) {}

    protected void onMissionCall(String method) {}

    // Host to game.
    protected native void javaToQor_setUrl(String str);

    protected native void javaToQor_isShowNotice(String str);

    protected native void javaToQor_isShowShop(String str);

    protected native void javaToQor_isShowAD(String str);

    protected native void javaToQor_isShowLog(String str);

    protected native void javaToQor_InitEnd();
}
