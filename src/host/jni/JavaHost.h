#pragma once

#include <jni.h>

#include "engine/Host.h"

namespace vemo {

// Calls the static methods of a Java host. No local reference and no exception outlives a call.
class JavaHost : public engine::Host {
public:
    void setMachine(JavaVM* machine) { machine_ = machine; }

    bool callStatic(const engine::HostCall& call) override;

private:
    JavaVM* machine_ = nullptr;
};

}  // namespace vemo
