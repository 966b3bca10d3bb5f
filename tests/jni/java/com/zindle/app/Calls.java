package com.zindle.app;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Keeps a record of the native side's calls, and watches the objects that cross over. */
public final class Calls {
  private static final StringBuilder record = new StringBuilder();
  private static final List<WeakReference<Object>> watched = new ArrayList<>();

  /** Records the calling method with these arguments, and returns true. */
  public static boolean record(Object... arguments) {
    StackTraceElement caller = new Throwable().getStackTrace()[1];
    String type = caller.getClassName().replaceFirst(".*\\.", "");
    record.append(type + "." + caller.getMethodName() + Arrays.toString(arguments));
    for (Object argument : arguments) {
      if (argument instanceof String) watch(argument);
    }
    return true;
  }

  public static <T> T watch(T object) {
    watched.add(new WeakReference<>(object));
    return object;
  }

  static void loadGame() { System.loadLibrary("zindle"); }

  static String takeRecord() {
    String taken = record.toString();
    record.setLength(0);
    return taken;
  }

  static int countWatched() { return watched.size(); }

  /** Only a reference that the native side never released can keep one alive. */
  static int countSurvivors() {
    System.gc();
    return (int) watched.stream().filter(reference -> reference.get() != null).count();
  }

  static void onJavaThread(Runnable answer) { new Thread(answer).start(); }
}
