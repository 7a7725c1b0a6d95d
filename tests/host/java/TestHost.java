import com.kettleharp.engine.NativeGame;
import java.nio.file.Files;
import java.nio.file.Path;

/** A small Java host: TestHost ASSETS DATA SCRIPT. It prints each call that the game makes. */
public final class TestHost {
    private static final int WIDTH = 480;
    private static final int HEIGHT = 320;

    public static final class EngineActivity {
        public static void requestSafeExit() { report("requestSafeExit"); }
        public static void setKeepScreenOn(boolean on) { report("setKeepScreenOn", on); }
        public static void openTwitter(String account) { report("openTwitter", account); }
        public static void openFacebook(String page) { report("openFacebook", page); }
    }

    public static final class GameActivity {
        private static boolean signedIn;

        public static void hideAdsPopup() { report("hideAdsPopup"); }
        public static void showAdsPopup() { report("showAdsPopup"); }
        public static void showAchievements() { report("showAchievements"); }
        public static void unlockAchievement(String id) { report("unlockAchievement", id); }
        public static void showLeaderboards(String id) { report("showLeaderboards", id); }

        public static void updateTopScoreLeaderboard(String id, int score) {
            report("updateTopScoreLeaderboard", id, score);
        }

        public static void gameServicesSignIn() {
            report("gameServicesSignIn");
            signedIn = true;
        }

        public static boolean GooglePlus_isSignedin() {
            report("GooglePlus_isSignedin");
            return signedIn;
        }
    }

    /** Lacks most methods, has one with another signature and one that fails. */
    public static final class BrokenActivity {
        public static void showLeaderboards(int id) { report("showLeaderboards", id); }
        public static boolean GooglePlus_isSignedin() { throw new IllegalStateException(); }
        public static void gameServicesSignIn() { report("gameServicesSignIn"); }
    }

    private static native void makeContext(int width, int height);

    private static native int countColors();

    private static native void closeSurface();

    private static void report(Object... words) {
        System.out.println(String.join(" ", java.util.Arrays.stream(words).map(String::valueOf).toList()));
    }

    private static void tap(float x, float y) {
        for (int phase : new int[] {NativeGame.TOUCH_BEGAN, NativeGame.TOUCH_ENDED}) {
            NativeGame.touches(phase, new int[] {0}, new float[] {x}, new float[] {y});
        }
    }

    private static void start() {
        makeContext(WIDTH, HEIGHT);
        NativeGame.init(WIDTH, HEIGHT);
    }

    private static void run(String[] words) {
        switch (words[0]) {
            case "frames" -> {
                for (int i = Integer.parseInt(words[1]); i > 0; --i) NativeGame.frame(1.0f / 60);
            }
            case "tap" -> tap(Float.parseFloat(words[1]), Float.parseFloat(words[2]));
            case "back" -> NativeGame.backKey();
            case "lose-context" -> {
                NativeGame.pause();
                start();
                NativeGame.resume();
            }
            case "restart" -> {
                NativeGame.end();
                start();
            }
            case "look" -> report(countColors() > 16 ? "a picture" : "blank");
            default -> throw new IllegalArgumentException(words[0]);
        }
    }

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("javatestsurface");
        NativeGame.setFolders(arguments[0], arguments[1]);
        start();
        for (String line : Files.readAllLines(Path.of(arguments[2]))) run(line.split(" "));
        NativeGame.end();
        closeSurface();
    }
}
