package com.kettleharp.engine;

/**
 * The entries of libtumblevemo.so. Call them all on one thread, which has a current OpenGL ES 1.1 context.
 * The game calls back through static methods of the two activity classes named in core/CommonCalls.h.
 */
public final class NativeGame {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    static {
        System.loadLibrary("tumblevemo");
    }

    private NativeGame() {}

    /** Where the assets are and where progress is saved. Call it before {@link #init}. */
    public static native void setFolders(String assets, String data);

    /**
     * Starts the game on a surface of that many pixels, or says why not on standard error and exits. Call it
     * again after making a new context, to restore the pictures.
     */
    public static native void init(int width, int height);

    /** Runs and draws one frame. The game is made for 60 a second. */
    public static native void frame(float seconds);

    /** The fingers that changed in one event, in surface pixels with y downwards. */
    public static native void touches(int phase, int[] ids, float[] xs, float[] ys);

    public static native void backKey();

    /** Saves the progress and what must outlive the context, which may be lost from here on. */
    public static native void pause();

    public static native void resume();

    /** Saves the progress and ends the game. Not from inside a method that the game called. */
    public static native void end();
}
