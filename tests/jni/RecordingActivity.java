// RecordingActivity: a host activity for the JNI test; it records the game's calls and fails on request.
package prowl.host.test;

import java.lang.ref.WeakReference;
import prowl.host.ProwlActivity;

public class RecordingActivity extends ProwlActivity {
    private final StringBuilder calls = new StringBuilder();
    private volatile String failing = "";
    private WeakReference<String> lastArgument = new WeakReference<>(null);

    /** The calls so far, "method" or "method(argument)", each followed by a blank. */
    public synchronized String calls() { return calls.toString(); }

    /** From now on the method throws an IllegalStateException. */
    public void failOn(String method) { failing = method; }

    private synchronized void record(String method, String arg) {
        if (method.equals(failing)) throw new IllegalStateException(method + " refused");
        calls.append(method);
        if (arg != null) {
            calls.append('(').append(arg).append(')');
            lastArgument = new WeakReference<>(arg);
        }
        calls.append(' ');
    }

    @Override public void qorToJava_initQuest() {
        record("qorToJava_initQuest", null);
        super.qorToJava_initQuest();
    }
    @Override protected void onMessage(String code) { record("qorToJava_msg", code); }
    @Override protected void onExit() { record("qorToJava_exit", null); }
    @Override protected void onBannerShown(String id) { record("qorToJava_showUrl", id); }
    @Override protected void onBannerClicked(String id) { record("qorToJava_clickUrl", id); }
    @Override protected void onMissionCall(String method) { record(method, null); }

    /** Whether nothing holds the last argument any more, after collecting the garbage. */
    public boolean lastArgumentCollected() throws InterruptedException { return collected(lastArgument); }

    public static boolean collected(WeakReference<?> ref) throws InterruptedException {
        for (int i = 0; i < 20 && ref.get() != null; ++i) {
            System.gc();
            Thread.sleep(5);
        }
        return ref.get() == null;
    }

    /** A host call into the game made from a thread of the host's own. */
    public void noticeFromAnotherThread(String notice) throws InterruptedException {
        Thread thread = new Thread(() -> javaToQor_isShowNotice(notice));
        thread.start();
        thread.join();
    }
}
