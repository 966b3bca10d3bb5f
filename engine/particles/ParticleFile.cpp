/*
 * Turns a property list into a ParticleDesign and a texture path, and keeps both in a map under
 * the list's path. A first request goes through read, which checks the two indispensable numbers
 * before readDesign fills in the fields; later requests get the stored entry.
 */
#include "engine/particles/ParticleFile.h"

#include <map>

#include "engine/core/FileUtils.h"
#include "engine/core/Plist.h"

namespace engine {

namespace {

// Each name is read twice, as it stands for the mean and with "Variance" added for the spread:
// "speed" and "speedVariance". A new Varying in ParticleDesign stays 0 for loaded files until it
// is listed here.
constexpr std::pair<const char*, Varying ParticleDesign::*> kVaryingKeys[] = {
    {"life", &ParticleDesign::life},
    {"angle", &ParticleDesign::angle},
    {"startSize", &ParticleDesign::startSize},
    {"endSize", &ParticleDesign::endSize},
    {"startSpin", &ParticleDesign::startSpin},
    {"endSpin", &ParticleDesign::endSpin},
    {"speed", &ParticleDesign::speed},
    {"radialAcceleration", &ParticleDesign::radialAcceleration},
    {"tangentialAcceleration", &ParticleDesign::tangentialAcceleration},
    {"startRadius", &ParticleDesign::startRadius},
    {"endRadius", &ParticleDesign::endRadius},
    {"rotationPerSecond", &ParticleDesign::rotationPerSecond},
};

Vec2 readPoint(const Value& array) {
  return {array.at(0).asFloat(), array.at(1).asFloat()};
}

ParticleColor readChannels(const Value& array, float fallback) {
  const auto channel = [&](size_t index) { return array.at(index).asFloat(fallback); };
  return {channel(0), channel(1), channel(2), channel(3)};
}

// The fallbacks are those of VaryingColor itself: a mean of 1 and a variance of 0 in each channel,
// which is opaque white.
VaryingColor readColor(const Value& file, const std::string& key) {
  return {readChannels(file[key], 1), readChannels(file[key + "Variance"], 0)};
}

ParticleDesign readDesign(const Value& file) {
  // Any mode but "radius" means gravity, and any blend but "additive" means alpha, so a misspelt
  // word is not reported here.
  ParticleDesign design{
      .count = file["count"].asInt(),
      .duration = file["duration"].asFloat(),
      .emissionRate = file["emissionRate"].asFloat(),
      .mode = file["mode"].asString() == "radius" ? EmitterMode::Radius : EmitterMode::Gravity,
      .blendMode = file["blend"].asString() == "additive" ? BlendMode::Additive : BlendMode::Alpha,
      .positionVariance = readPoint(file["positionVariance"]),
      .startColor = readColor(file, "startColor"),
      .endColor = readColor(file, "endColor"),
      .gravity = readPoint(file["gravity"]),
  };
  for (const auto& [key, member] : kVaryingKeys) {
    design.*member = {file[key].asFloat(), file[std::string(key) + "Variance"].asFloat()};
  }
  return design;
}

ParticleFile read(const std::string& plist) {
  FileUtils* files = FileUtils::getInstance();
  const Value file = loadPlistAsset(plist);
  // Without these two there is nothing to emit. The empty result has a count of 0 and a duration
  // of 0, so its system stops emitting at its first update.
  if (!file["count"].isNumber() || !file["life"].isNumber()) {
    files->reportDamaged(plist);
    return {};
  }
  return {readDesign(file), file.has("texture") ? files->findBeside(plist, file["texture"].asString()) : ""};
}

}  // namespace

const ParticleFile& ParticleFile::load(const std::string& plist) {
  // A map never moves its entries, so references handed out earlier stay valid while more files
  // are added.
  static std::map<std::string, ParticleFile> files;
  const auto [entry, isNew] = files.try_emplace(plist);
  // A failed read is stored as well, so a damaged file is reported once and not tried again.
  if (isNew) entry->second = read(plist);
  return entry->second;
}

}  // namespace engine
