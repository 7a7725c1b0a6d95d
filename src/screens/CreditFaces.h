#pragma once

namespace vemo {

// The secret of the three faces in the credits. Tapped in the right order they earn an achievement, and
// become a music player for the rest of the visit.
class CreditFaces {
public:
    // Faces count from 1, left to right.
    void TouchFace(int face);
    void TouchFace1() { TouchFace(1); }
    void TouchFace2() { TouchFace(2); }
    void TouchFace3() { TouchFace(3); }

private:
    void followSequence(int face);
    void changeTrack(int step);

    int faceProgress_ = 0;
    bool musicPlayerMode_ = false;
    int track_ = 0;
};

}  // namespace vemo
