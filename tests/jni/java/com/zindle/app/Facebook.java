package com.zindle.app;

final class Facebook {
  static native void callBackFBLoginSuccess();
  static native void callBackFBLoginFail();
  static native void callBackFBRequestSuccess(String requestId, String[] recipients);
  static native void callBackFBRequestFail();

  static void Login(String permissions) {
    if (permissions.equals("throw")) throw new IllegalStateException();
    Calls.onJavaThread(permissions.isEmpty() ? Facebook::callBackFBLoginFail : Facebook::callBackFBLoginSuccess);
  }

  /** Succeeds for as many recipients as the title says, with ids that count from 0. */
  static void SendRequest(String title, String message, String data, String type, String objectId, String filter,
                          String to, String suggestions) {
    Calls.record(title, message, data, type, objectId, filter, to, suggestions);
    String[] recipients = new String[Integer.parseInt(title)];
    java.util.Arrays.setAll(recipients, Integer::toString);
    Calls.onJavaThread(recipients.length == 0 ? Facebook::callBackFBRequestFail
                                              : () -> callBackFBRequestSuccess("request-1", recipients));
  }

  static boolean Logout() { return Calls.record(); }
  static boolean IsLoggedIn() { return Calls.record(); }
  static String GetAccessToken() { return "token"; }
  static String GetOpenedRequestIds() { return "11,22"; }
  static void InviteFriends() { Calls.record(); }
  static void ShareOnFacebook(String a, String b, String c, String d, String e, String f) { Calls.record(a, b, c, d, e, f); }
  static boolean ShareOnFacebook(String a, String b, String c, String d, String e) { return Calls.record(a, b, c, d, e); }
}
