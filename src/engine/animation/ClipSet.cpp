/*
 * Turns a clips file into a ClipSet, built once per path and then shared. Load hands the parsed
 * XML to a Reader, which reads the clips before the transitions and replaces node, channel, sprite
 * and parameter names by indices into the set's lists. Indices are used because those lists still
 * grow during reading, which may move their elements. A mistake ends the load through Fail, so a
 * half-read set is not cached. At playback Curve::At turns a time into a value.
 */
#include "engine/animation/ClipSet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/assets/XmlFile.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace gf::anim {
namespace {

// Finds the first key later than `time` and eases towards it from the key before. With linear keys
// 0:0 and 2:10, time 0.5 gives 0 + 10 * 0.25 = 2.5. Outside the keys the end values hold. `keys`
// must not be empty, which ReadKeys ensures.
float Interpolate(const std::vector<Key>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key &from = keys[i - 1], &to = keys[i];
        // Keys with equal times make a jump: in 0:0 1:5 1:8 the value nears 5 and is 8 from time 1
        // on. Skipping segments that have ended also keeps the divisor below above zero.
        if (time >= to.time) continue;
        return from.value + (to.value - from.value) * Eased(to.ease, (time - from.time) / (to.time - from.time));
    }
    return keys.back().value;
}

template <typename T>
int Intern(std::vector<T>& known, const T& value) {
    const auto found = std::ranges::find(known, value);
    if (found != known.end()) return static_cast<int>(found - known.begin());
    known.push_back(value);
    return static_cast<int>(known.size()) - 1;
}

// What each attribute of a track keys. Alpha comes after color, so that it overrides the colour's own.
struct TrackAttribute {
    const char* name;
    Property property;
};
// The order matters to ReadTrack: `scale` must precede `scaleX` and `scaleY`, so that its curve
// exists when they come to add their factor. An attribute with several rows, such as `color`,
// makes a curve for each.
constexpr TrackAttribute kTrackAttributes[] = {
    {"x", Property::X},           {"y", Property::Y},           {"rotation", Property::Rotation},
    {"scale", Property::ScaleX},  {"scale", Property::ScaleY},  {"scaleX", Property::ScaleX},
    {"scaleY", Property::ScaleY}, {"color", Property::Red},     {"color", Property::Green},
    {"color", Property::Blue},    {"color", Property::Alpha},   {"alpha", Property::Alpha},
    {"fill", Property::Fill},     {"active", Property::Active}, {"sprite", Property::Sprite},
};

class Reader {
public:
    explicit Reader(const XmlFile& file) : mFile(file) {}

    ClipSet Read() {
        const pugi::xml_node root = mFile.Root();
        if (std::string_view(root.name()) != "Animations") Fail(root, "the root must be <Animations>");
        Allow(root, {"start"}, {"Clip", "Transition"});

        for (const pugi::xml_node clip : root.children("Clip")) ReadClip(clip);
        // Transitions come second so that they can name any clip, even one further down the file.
        // Copies are made before this, so a copy does not inherit its original's transitions.
        for (const pugi::xml_node transition : root.children("Transition")) ReadTransition(transition);
        mSet.start = root.attribute("start").value();
        // The index is not needed; the call is here to fail on an unknown start.
        if (!mSet.start.empty()) ClipIndex(root, mSet.start);
        return std::move(mSet);
    }

private:
    using Names = std::initializer_list<std::string_view>;

    void ReadClip(pugi::xml_node element) {
        Allow(element, {"name", "length", "loop", "speedBy", "ease", "copy"}, {"Track", "Event"});
        const std::string name = element.attribute("name").value();
        if (name.empty() || mSet.Find(name)) Fail(element, "a clip needs a name of its own");

        const pugi::xml_attribute original = element.attribute("copy");
        // A copy starts with its original's curves, events, length, loop and speedBy, which the
        // lines below may override. The original's `ease` is not stored, so the copy's own tracks
        // default to Linear unless it names one.
        Clip clip = original ? mSet.clips[ClipIndex(element, original.value())] : Clip();
        clip.name = name;
        if (const auto loop = element.attribute("loop")) clip.loops = Boolean(element, loop.value());
        if (const auto by = element.attribute("speedBy")) clip.speedBy = Parameter(by.value());
        const pugi::xml_attribute length = element.attribute("length");
        // This comes before the tracks, so that only copied keys are scaled; the clip's own tracks
        // are already written in its new time.
        if (length) Stretch(clip, Seconds(element, length.value()));

        const Ease ease = EaseNamed(element, element.attribute("ease").as_string("Linear"));
        for (const pugi::xml_node track : element.children("Track")) ReadTrack(track, ease, clip);
        // Without a length the clip ends at its latest key. A copy begins with its original's
        // length here, so its tracks can lengthen it but not shorten it.
        if (!length) {
            for (const Curve& curve : clip.curves) clip.length = std::max(clip.length, curve.keys.back().time);
        }
        for (const pugi::xml_node event : element.children("Event")) ReadEvent(event, clip);
        mSet.clips.push_back(std::move(clip));
    }

    // A copy with a length of its own plays faster or slower.
    static void Stretch(Clip& clip, float length) {
        // From 2 s to 1 s the ratio is 0.5, and a key at 1.5 s moves to 0.75 s. A length of 0
        // gives no ratio, so the keys then stay where they are.
        const float ratio = clip.length > 0 ? length / clip.length : 1;
        for (Curve& curve : clip.curves) {
            for (Key& key : curve.keys) key.time *= ratio;
            for (Key& key : curve.factor) key.time *= ratio;
        }
        // Rounding could push an event at the very end just past it, hence the min.
        for (ClipEvent& event : clip.events) event.time = std::min(event.time * ratio, length);
        clip.length = length;
    }

    void ReadTrack(pugi::xml_node track, Ease clipEase, Clip& clip) {
        Allow(track,
              {"node", "ease", "x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha", "active", "color", "fill",
               "sprite"},
              {});
        const Ease ease = track.attribute("ease") ? EaseNamed(track, track.attribute("ease").value()) : clipEase;
        const int node = Intern(mSet.nodes, std::string(track.attribute("node").value()));
        for (const TrackAttribute& attribute : kTrackAttributes) {
            if (!track.attribute(attribute.name)) continue;
            std::vector<Key> keys = ReadKeys(track, attribute, ease);
            const std::string_view name = attribute.name;
            // A fully opaque colour makes no alpha curve. Otherwise a track that only tints would
            // also drive the node's alpha to 1, whatever it is at rest.
            const bool isOpaqueColor = name == "color" && attribute.property == Property::Alpha &&
                                       std::ranges::all_of(keys, [](const Key& key) { return key.value == 1; });
            if (isOpaqueColor) continue;

            const int channel = Intern(mSet.channels, Channel{node, attribute.property});
            // A curve may exist already, from a copied clip, an earlier track or an earlier row of
            // the table. New keys replace it together with its factor, unless this track also has
            // `scale`: then `scaleX` or `scaleY` becomes the factor. With scale 0:2 and scaleX
            // 0:0.5, x is scaled by 2 * 0.5 = 1 and y by 2.
            const auto known = std::ranges::find(clip.curves, channel, &Curve::channel);
            if (known == clip.curves.end()) {
                clip.curves.push_back({channel, std::move(keys)});
            } else if ((name == "scaleX" || name == "scaleY") && track.attribute("scale")) {
                known->factor = std::move(keys);
            } else {
                *known = {channel, std::move(keys)};
            }
        }
    }

    std::vector<Key> ReadKeys(pugi::xml_node track, const TrackAttribute& attribute, Ease ease) {
        std::vector<Key> keys;
        for (const std::string_view word : Strings::Words(track.attribute(attribute.name).value())) {
            const std::vector<std::string_view> parts = Strings::Split(word, ':');
            if (parts.size() < 2 || parts.size() > 3) Fail(track, fmt::format("'{}' is not time:value[:ease]", word));
            Key key{Seconds(track, parts[0]), Value(track, attribute, parts[1]), ease};
            if (parts.size() == 3) key.ease = EaseNamed(track, parts[2]);
            // A value between two keys would mean nothing for a switch or a sprite index. With
            // Step, Interpolate adds 0 times the difference, so the index comes back exact.
            if (IsStepped(attribute.property)) key.ease = Ease::Step;
            if (!keys.empty() && key.time < keys.back().time) Fail(track, fmt::format("'{}' is out of order", word));
            keys.push_back(key);
        }
        if (keys.empty()) Fail(track, fmt::format("'{}' has no keys", attribute.name));
        return keys;
    }

    float Value(pugi::xml_node track, const TrackAttribute& attribute, std::string_view text) {
        if (attribute.property == Property::Active) return Boolean(track, text) ? 1 : 0;
        if (attribute.property == Property::Sprite) {
            const Sprite sprite = text.empty() ? Sprite() : Sprite::Load(text);
            if (!sprite && !text.empty()) Fail(track, fmt::format("there is no picture '{}'", text));
            return static_cast<float>(Intern(mSet.sprites, sprite));
        }
        if (std::string_view(attribute.name) != "color") return Number(track, text);

        const std::optional<Color> color = Color::Parse(text);
        if (!color) Fail(track, fmt::format("'{}' is not a colour", text));
        switch (attribute.property) {
            case Property::Red: return color->r;
            case Property::Green: return color->g;
            case Property::Blue: return color->b;
            default: return color->a;
        }
    }

    void ReadEvent(pugi::xml_node element, Clip& clip) {
        Allow(element, {"time", "call"}, {});
        const float time = Seconds(element, element.attribute("time").value());
        if (time > clip.length) Fail(element, "the event lies beyond the clip's end");
        const std::string_view call = Strings::Trim(element.attribute("call").value());
        if (call.empty()) Fail(element, "an event needs a call");
        // In "Play Crow loud" the handler is "Play" and the text "Crow loud". Without a space,
        // find gives npos and the whole call is the handler.
        const std::string_view handler = call.substr(0, call.find(' '));
        // upper_bound keeps the events sorted and puts a new one after those of equal time, so
        // these stay in the file's order.
        clip.events.insert(std::ranges::upper_bound(clip.events, time, {}, &ClipEvent::time),
                           {time, std::string(handler), std::string(Strings::Trim(call.substr(handler.size())))});
    }

    void ReadTransition(pugi::xml_node element) {
        Allow(element, {"from", "to", "trigger", "when", "atEnd", "blend"}, {});
        Transition transition{ClipIndex(element, element.attribute("to").value())};
        transition.trigger = Parameter(element.attribute("trigger").value());
        transition.atEnd = Boolean(element, element.attribute("atEnd").as_string("false"));
        transition.blendSeconds = Seconds(element, element.attribute("blend").as_string("0"));
        // "grounded !hurt" gives two conditions: grounded must be set and hurt must not. A lone
        // "!" is refused because Parameter would turn its empty name into -1, which is no index.
        for (const std::string_view word : Strings::Words(element.attribute("when").value())) {
            if (word == "!") Fail(element, "'!' needs a flag right after it");
            const bool wanted = !word.starts_with('!');
            transition.conditions.push_back({Parameter(word.substr(wanted ? 0 : 1)), wanted});
        }

        const std::string_view from = element.attribute("from").value();
        if (from == "*") return AddFromEverywhere(transition);
        for (const std::string_view name : Strings::Split(from, ',')) {
            mSet.clips[ClipIndex(element, Strings::Trim(name))].transitions.push_back(transition);
        }
    }

    // Only a trigger restarts the clip that is playing: a flag would do so in every frame.
    void AddFromEverywhere(const Transition& transition) {
        for (Clip& clip : mSet.clips) {
            if (transition.trigger >= 0 || &clip != &mSet.clips[transition.to]) clip.transitions.push_back(transition);
        }
    }

    int Parameter(std::string_view name) { return name.empty() ? -1 : Intern(mSet.parameters, std::string(name)); }

    int ClipIndex(pugi::xml_node element, std::string_view name) const {
        const Clip* clip = mSet.Find(name);
        if (!clip) Fail(element, fmt::format("there is no clip '{}' (a copy must follow its original)", name));
        return static_cast<int>(clip - mSet.clips.data());
    }

    float Number(pugi::xml_node element, std::string_view text) const {
        // NAN stands for text that does not parse, so that one test refuses it together with
        // infinity.
        const auto number = static_cast<float>(Strings::ToReal(text).value_or(NAN));
        if (!std::isfinite(number)) Fail(element, fmt::format("'{}' is not a number", text));
        return number;
    }

    float Seconds(pugi::xml_node element, std::string_view text) const {
        const float seconds = Number(element, text);
        if (seconds < 0) Fail(element, "a time cannot be negative");
        return seconds;
    }

    bool Boolean(pugi::xml_node element, std::string_view text) const {
        if (text == "true" || text == "1") return true;
        if (text != "false" && text != "0") Fail(element, fmt::format("'{}' is neither true nor false", text));
        return false;
    }

    Ease EaseNamed(pugi::xml_node element, std::string_view name) const {
        const int64_t value = NamesOfEnum(Ease()).Parse(name).value_or(-1);
        if (value < 0 || value > static_cast<int>(Ease::Step)) Fail(element, fmt::format("unknown ease '{}'", name));
        return static_cast<Ease>(value);
    }

    void Allow(pugi::xml_node element, Names attributes, Names children) const {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (std::ranges::count(attributes, std::string_view(attribute.name())) == 0) {
                Fail(element, fmt::format("<{}> has no attribute '{}'", element.name(), attribute.name()));
            }
        }
        for (const pugi::xml_node child : element.children()) {
            if (std::ranges::count(children, std::string_view(child.name())) == 0) {
                Fail(child, fmt::format("<{}> cannot hold <{}>", element.name(), child.name()));
            }
        }
    }

    // Callers count on this not returning: ClipIndex, for one, goes on to use a pointer that would
    // be null.
    [[noreturn]] void Fail(pugi::xml_node element, std::string_view reason) const { mFile.Fail(element, reason); }

    const XmlFile& mFile;
    ClipSet mSet;
};

}  // namespace

float Curve::At(float time) const {
    return factor.empty() ? Interpolate(keys, time) : Interpolate(keys, time) * Interpolate(factor, time);
}

std::shared_ptr<const ClipSet> ClipSet::Load(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const ClipSet>> loaded;
    // Paths that differ only in ASCII case share one entry. It starts out null and is filled only
    // after a full read, so when reading throws, the next call tries again.
    std::shared_ptr<const ClipSet>& set = loaded[Strings::ToLowerAscii(path)];
    if (set) return set;

    // Read into the set, and not kept.
    const std::unique_ptr<const XmlFile> file = XmlFile::Parse(AssetKind::Xml, path);
    if (!file) throw AssetError(fmt::format("{}: there is no such clips file", path));
    return set = std::make_shared<ClipSet>(Reader(*file).Read());
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

int ClipSet::ParameterIndex(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

}  // namespace gf::anim
