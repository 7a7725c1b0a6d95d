#pragma once

// Everything that a level can hold, for the sources of SceneGameLayer.

#include "objects/Bodies.h"
#include "objects/GravityWell.h"
#include "objects/MonsterPlanet.h"
#include "objects/MorphShape.h"
#include "objects/PointSprite.h"
#include "objects/Portal.h"
#include "objects/TractorBeam.h"
#include "objects/Volcano.h"
#include "objects/Water.h"
#include "objects/Whale.h"
#include "objects/WindBox.h"
#include "scenefile/SceneNode.h"
