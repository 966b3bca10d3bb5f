// What the Java side calls. The call-backs may come on any thread, so they only post their results.

#include <jni.h>

#include "Classes/services/bridges/AdmobHelper.h"
#include "Classes/services/bridges/GooglePlayServices.h"
#include "Classes/services/bridges/VideoAds.h"
#include "Classes/services/online/BubblesClient.h"
#include "platform/jni/JavaValues.h"
#include "platform/jni/JniHost.h"

namespace {

std::vector<std::string> toStrings(JNIEnv* env, jobjectArray array) {
  std::vector<std::string> strings;
  const jsize count = array ? env->GetArrayLength(array) : 0;
  for (jsize i = 0; i < count; ++i) {
    const jni::LocalFrame frame(env);
    strings.push_back(jni::toString(env, static_cast<jstring>(env->GetObjectArrayElement(array, i))));
  }
  return strings;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
  engine::Host::setInstance(std::make_unique<JniHost>(machine));
  return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_zindle_app_Facebook_callBackFBLoginSuccess(JNIEnv*, jclass) {
  BubblesClient::postLoginAnswer(true);
}

JNIEXPORT void JNICALL Java_com_zindle_app_Facebook_callBackFBLoginFail(JNIEnv*, jclass) {
  BubblesClient::postLoginAnswer(false);
}

JNIEXPORT void JNICALL Java_com_zindle_app_Facebook_callBackFBRequestSuccess(JNIEnv* env, jclass,
                                                                             jstring requestId,
                                                                             jobjectArray recipients) {
  BubblesClient::postRequestAnswer(fbSSendRequest{toStrings(env, recipients), jni::toString(env, requestId)});
}

JNIEXPORT void JNICALL Java_com_zindle_app_Facebook_callBackFBRequestFail(JNIEnv*, jclass) {
  BubblesClient::postRequestAnswer(std::nullopt);
}

JNIEXPORT void JNICALL Java_com_zindle_app_ZindleOriginal_callBackAdFinished(JNIEnv*, jclass) {
  AdmobHelper::postAdFinished();
}

JNIEXPORT void JNICALL Java_com_zindle_app_VideoAds_callBackVideoFinished(JNIEnv*, jclass,
                                                                          jstring /*placement*/,
                                                                          jboolean skipped) {
  VideoAds::postVideoFinished(skipped != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_zindle_app_GooglePlayServices_callBackLoadQuests(JNIEnv*, jclass,
                                                                                 jboolean succeeded) {
  GooglePlayServices::postQuestsLoaded(succeeded != JNI_FALSE);
}

}  // extern "C"
