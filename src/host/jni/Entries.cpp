// The native methods of NativeGame.java, which says what each does.

#include <GLES/gl.h>

#include <algorithm>
#include <iostream>
#include <optional>

#include "core/GameApplication.h"
#include "engine/Engine.h"
#include "host/HostError.h"
#include "host/Launch.h"
#include "host/jni/JavaHost.h"

namespace {

using namespace vemo;

// What the native methods share between calls. The engine is empty until init and again after end,
// so each entry that uses it checks first. It is given a pointer to host, which therefore has to
// outlive it.
struct Library {
    JavaHost host;
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    std::optional<Engine> engine;
};

// Never destroyed: the process may end on any thread, in the middle of a frame and with no GL context.
Library& library() {
    // A union does not destroy its members by itself, so with the empty destructor the Library
    // stays intact while the process exits. It is built on the first call.
    static union Keeper {
        Keeper() : library() {}
        ~Keeper() {}
        Library library;
    } keeper;
    return keeper.library;
}

std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    // The buffer is measured in bytes of modified UTF-8, but the region below in UTF-16 units: "é"
    // is two bytes and one unit.
    std::string bytes(env->GetStringUTFLength(text), '\0');
    env->GetStringUTFRegion(text, 0, env->GetStringLength(text), bytes.data());
    return bytes;
}

std::vector<Touch> toTouches(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    if (!ids || !xs || !ys) return {};
    // The shortest array decides, so that no read runs past an end: 3 ids with 2 xs and 3 ys make
    // 2 touches.
    const jsize count =
        std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    std::vector<Touch> touches(count);
    for (jsize i = 0; i < count; ++i) {
        env->GetIntArrayRegion(ids, i, 1, &touches[i].id);
        env->GetFloatArrayRegion(xs, i, 1, &touches[i].location.x);
        env->GetFloatArrayRegion(ys, i, 1, &touches[i].location.y);
    }
    return touches;
}

void start(Library& library, SurfaceSize size) {
    checkAssetFolder(library.assetFolder);
    // glGetString gives null when no context is current on this thread.
    if (!glGetString(GL_VERSION)) throw HostError("no OpenGL ES 1.1 context");
    library.engine.emplace(EngineOptions{
        .assetFolders = {library.assetFolder}, .dataFolder = library.dataFolder, .host = &library.host});
    startGame(size);
}

void failToStart(Library& library, const std::exception& error) {
    std::cerr << "tumblevemo: " << error.what() << '\n';
    // startGame() may have thrown with the engine already built, so it is torn down here, before
    // Java is asked to end the process.
    library.engine.reset();
    library.host.callStatic({"java/lang/System", "exit", "(I)V", {EXIT_FAILURE}});
}

}  // namespace

#define NATIVE(method) extern "C" JNIEXPORT void JNICALL Java_com_kettleharp_engine_NativeGame_##method

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    // Java runs JNI_OnLoad while loading the library, ahead of the native methods, so the host has
    // its machine before the game can call out.
    library().host.setMachine(machine);
    return JNI_VERSION_1_4;
}

// start() reads both folders, so this has to come before the init that builds the engine. A null
// string becomes an empty path.
NATIVE(setFolders)(JNIEnv* env, jclass, jstring assets, jstring data) {
    library().assetFolder = toString(env, assets);
    library().dataFolder = toString(env, data);
}

NATIVE(init)(JNIEnv*, jclass, jint width, jint height) {
    // While an engine is alive, init keeps it and only hands on the size; start() is for the first
    // time, or after end.
    if (library().engine) return nativeInit(width, height);
    // A C++ exception must not pass into Java's frames, so a failed start is dealt with on this
    // side.
    try {
        start(library(), {width, height});
    } catch (const std::exception& error) {
        failToStart(library(), error);
    }
}

NATIVE(frame)(JNIEnv*, jclass, jfloat seconds) {
    if (auto& engine = library().engine) engine->frame(seconds);
}

NATIVE(touches)(JNIEnv* env, jclass, jint phase, jintArray ids, jfloatArray xs, jfloatArray ys) {
    auto& engine = library().engine;
    // The phase arrives as a bare int and is checked before the cast, with Cancelled as the
    // highest value let through.
    if (!engine || phase < 0 || phase > static_cast<jint>(TouchPhase::Cancelled)) return;
    engine->touches(static_cast<TouchPhase>(phase), toTouches(env, ids, xs, ys));
}

NATIVE(backKey)(JNIEnv*, jclass) {
    if (auto& engine = library().engine) engine->backKey();
}

NATIVE(pause)(JNIEnv*, jclass) {
    if (auto& engine = library().engine) engine->enterBackground();
}

NATIVE(resume)(JNIEnv*, jclass) {
    if (auto& engine = library().engine) engine->enterForeground();
}

NATIVE(end)(JNIEnv*, jclass) {
    // The host and the folders stay, so a later init can start afresh.
    library().engine.reset();
}
