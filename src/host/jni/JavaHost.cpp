/*
 * Finds a static Java method by the class, name and signature in the call, converts the arguments
 * and invokes it. A failure at any step comes out as false, the same as a method that answers
 * false.
 */
#include "host/jni/JavaHost.h"

namespace vemo {

namespace {

using engine::HostCall;

// Java reads each argument by the signature alone, so the union member filled here has to be of
// the type that the signature names.
struct ToJava {
    JNIEnv* env;

    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(const std::string& text) const { return {.l = env->NewStringUTF(text.c_str())}; }
};

// Leaves an exception pending when anything is missing.
bool findAndCall(JNIEnv* env, const HostCall& call) {
    const jclass owner = env->FindClass(call.className.c_str());
    if (!owner) return false;
    const jmethodID method = env->GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str());
    if (!method) return false;

    std::vector<jvalue> arguments;
    for (const HostCall::Argument& argument : call.arguments) {
        arguments.push_back(std::visit(ToJava{env}, argument));
        // NewStringUTF can fail with an exception pending, and hardly any JNI call is allowed
        // until it is cleared.
        if (env->ExceptionCheck()) return false;
    }
    // "(I)Z" is called for its boolean; any other signature is called as void and answers false.
    if (call.signature.ends_with(")Z")) return env->CallStaticBooleanMethodA(owner, method, arguments.data());
    env->CallStaticVoidMethodA(owner, method, arguments.data());
    return false;
}

}  // namespace

bool JavaHost::callStatic(const HostCall& call) {
    JNIEnv* env = nullptr;
    // GetEnv fails on a thread that is not attached to the machine.
    if (!machine_ || machine_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK)
        return false;

    // Room for the class and a string for each argument: three arguments ask for four.
    const auto references = static_cast<jint>(call.arguments.size() + 1);
    const bool framed = env->PushLocalFrame(references) == JNI_OK;
    const bool answer = framed && findAndCall(env, call);
    // Asked before clearing, so that a method which threw counts as failed whatever it returned.
    const bool failed = env->ExceptionCheck();
    env->ExceptionClear();
    if (framed) env->PopLocalFrame(nullptr);
    return answer && !failed;
}

}  // namespace vemo
