/*
 * Reads the JSON document leniently: only text that is not JSON makes parse fail, and a bad value
 * falls back to a default. Every value goes through text(), so a number may be written with or
 * without quotes. The sections stay optional, which lets the reader tell an absent one from one
 * full of defaults.
 */
#include "shell/remote_config.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace gelatrix {
namespace {

using Json = nlohmann::json;

const Json& member(const Json& object, const char* key) {
    // A null value stands in for a missing member. It is static because a reference to it is
    // returned.
    static const Json MISSING;
    // On a value that is not an object, find() gives end(), so a document that is a bare list
    // reads as an empty configuration.
    const auto found = object.find(key);
    return found == object.end() ? MISSING : *found;
}

std::string text(const Json& object, const char* key) {
    const Json& value = member(object, key);
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() ? value.dump() : "";
}

bool flag(const Json& object, const char* key) {
    return text(object, key) == "true";
}

// Numbers are read as far as their text is one: "64px" is 64.
int whole(const Json& object, const char* key) {
    using Limits = std::numeric_limits<int>;
    // Text that does not start with a number gives 0, and "12.7" gives 12. A value beyond the
    // range of int stops at its nearest limit.
    const long long value = std::strtoll(text(object, key).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

double decimal(const Json& object, const char* key) {
    const float value = std::strtof(text(object, key).c_str(), nullptr);
    // strtof accepts "inf" and "nan", and turns "1e50" into infinity; all of these become 0 here.
    return std::isfinite(value) ? value : 0;
}

AdSettings readAds(const Json& ads) {
    return {
        .ids = {text(ads, "unityAdsID"), text(ads, "appID"), text(ads, "bannerID"), text(ads, "interID")},
        .isTest = flag(ads, "isTest"),
        .isShow = flag(ads, "isShow"),
        .timeWait = std::max(whole(ads, "timeWait"), 0),
        .offsetBanner = decimal(ads, "offsetBanner"),
        .isTop = flag(ads, "isTop"),
    };
}

IconLayout readLayout(const Json& layout) {
    return {
        .iconCount = whole(layout, "iconCount"),
        .iconWidth = whole(layout, "iconWidth"),
        .startX = whole(layout, "startX"),
        .startY = whole(layout, "startY"),
        .iconOffesetX = whole(layout, "iconOffesetX"),
        .iconOffesetY = whole(layout, "iconOffesetY"),
    };
}

PromotedGame readGame(const Json& entry) {
    return {text(entry, "icon"), text(entry, "name"), text(entry, "bundleID")};
}

}  // namespace

std::optional<RemoteConfig> RemoteConfig::parse(std::string_view json) {
    // The last argument turns exceptions off, so bad input comes back as a discarded value.
    const Json document = Json::parse(json, nullptr, false);
    if (document.is_discarded()) return {};

    RemoteConfig config{.bundleID = text(document, "bundleID")};
    // An empty object still counts as present and yields settings that are all empty, 0 or off.
    if (const Json& ads = member(document, "ads"); ads.is_object()) config.ads = readAds(ads);
    if (const Json& layout = member(document, "iconConfig"); layout.is_object()) config.iconConfig = readLayout(layout);
    if (const Json& entry = member(document, "featured"); entry.is_object()) config.featured = readGame(entry);
    if (const Json& entries = member(document, "moreGames"); entries.is_array()) {
        for (const Json& entry : entries) config.moreGames.push_back(readGame(entry));
    }
    return config;
}

}  // namespace gelatrix
