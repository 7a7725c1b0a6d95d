#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace vemo {

// One speck of a stream, shown by a sprite behind the level's objects or by one in front of them.
struct ParticleCylinderParticle {
    Sprite* CreateParticleSpr() const;

    Point position;       // design points along and across the stream
    Point start;          // its y sets the phase of the weave
    float frequency = 3;  // radians of weave in 1000 design points
    float speed = 0;      // design points a second
    float opacity = 0;    // 0 to 255
    Sprite* currentSprite = nullptr;
    Sprite* frontSprite = nullptr;
    Sprite* backSprite = nullptr;
    Color color;
    std::string frameName;
};

// Specks that flow along a straight line and seem to spiral around it. Decoration only.
class ParticleCylinder {
public:
    // Either batch may be null, but not both.
    static std::unique_ptr<ParticleCylinder> Init(Node* backBatch, Node* frontBatch);

    // Makes the stream run from a to b.
    void SetupFromCoordinates(Point a, Point b);
    void SetPosition(Point start) { position = start; }
    void SetRotation(float degrees) { rotation = degrees; }
    void SetLength(float points) { length = points; }
    void setParticleOpacity(float factor) { particleOpacity = factor; }

    // Makes the particles, once the length and the speed are final.
    void Create();
    void visit(float dt);

    std::vector<ParticleCylinderParticle> particles;
    float density = 0.5f;  // particles in 4 design points of length
    float width = 130;     // design points
    float length = 0;      // design points
    float intensity = 0;   // 0 to 1
    float speed = 300;     // design points a second; negative flows towards the start
    Point position;
    float rotation = 0;  // degrees; 0 runs to the right
    Node* backBatch = nullptr;
    Node* frontBatch = nullptr;
    float particleOpacity = 1;

private:
    ParticleCylinderParticle createParticle() const;
    void advance(ParticleCylinderParticle& particle, float dt) const;
    float endFade(float distance) const;
};

}  // namespace vemo
