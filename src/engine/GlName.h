#pragma once

namespace engine {

// Owns the name of one GL object. A name from a context that has since been lost counts as absent.
class GlName {
public:
    enum class Kind { Texture, Framebuffer };

    explicit GlName(Kind kind) : kind_(kind) {}
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName();

    bool exists() const { return context_ == currentContext_; }
    void create();
    void bind() const;

    unsigned get() const { return name_; }

    // The context is gone, and all its objects with it.
    static void forgetAll() { ++currentContext_; }

private:
    static inline unsigned currentContext_ = 1;

    Kind kind_;
    unsigned name_ = 0;
    unsigned context_ = 0;
};

}  // namespace engine
