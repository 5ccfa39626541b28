/*
 * Loads and inspects the assets, all of them or those in the named folders, and counts what it
 * checked and what is wrong. CheckAssets starts a driver and hands each folder to an AssetChecker,
 * whose CheckAll goes through pictures, XML and text in turn. Findings, whether returned or
 * thrown, end in Complain, which prints them and raises the problem count in the report. Layouts
 * are walked twice from the root node down, once for unbound references and once for event
 * bindings, through the Fields that each component describes.
 */
#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Picture.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/XmlFile.h"
#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Event.h"
#include "playtest/Driver.h"
#include "playtest/content/ContentCheck.h"
#include "tables/AllTables.h"
#include "tables/StaticDataInterface.h"

namespace gf {
namespace {

class AssetChecker {
public:
    explicit AssetChecker(ToolReport& report) : mReport(report) {
        mReport["checked"] = mReport["problems"] = 0;
        // Takes in the XML of all folders, since a layout elsewhere may use a part from the folder
        // being checked.
        for (const std::string& path : Assets::List(AssetKind::Xml)) mAllXml += *Assets::Read(AssetKind::Xml, path);
    }

    void CheckAll(std::string_view folder) {
        CheckEach(AssetKind::Picture, folder, [](const std::string& path) {
            // The sheets of body parts have no colours of their own; they are checked in each species.
            if (!path.starts_with("Rooster/")) ExpandSvg(Sprite::Load(path).Source());
        });
        CheckEach(AssetKind::Xml, folder, [this](const std::string& path) { CheckXml(path); });
        CheckEach(AssetKind::Text, folder, [this](const std::string& path) { CheckGlyphs(AssetKind::Text, path); });
        // The tables and their cross-checks belong to no single folder, so they run only when the
        // check is not narrowed to one.
        if (!folder.empty()) return;
        StaticDataInterface::Init();
        for (const std::string& problem : CheckContent()) Complain(problem);
        for (const std::string& problem : CheckContentAssets()) Complain(problem);
    }

private:
    void Complain(std::string_view problem) {
        fmt::print("{}\n", problem);
        ++mReport["problems"];
    }

    // An exception from a check becomes one problem and the next asset still gets its turn, but
    // whatever the check had left to do for this asset is skipped.
    void CheckEach(AssetKind kind, std::string_view folder, const std::function<void(const std::string&)>& check) {
        for (const std::string& path : Assets::List(kind, folder)) {
            ++mReport["checked"];
            try {
                check(path);
            } catch (const std::exception& error) {
                Complain(error.what());
            }
        }
    }

    // A part of other layouts may bind to their classes, and is checked inside them.
    bool IsPart(const std::string& path) const {
        // The closing quote makes the match exact: a reference to "Shop/ItemRow" does not make
        // "Shop/Item" a part.
        return path.starts_with("Kit/") || mAllXml.find("template=\"" + path + "\"") != std::string::npos;
    }

    // Chooses the check by the root element: animation clips, a record if one can be created under
    // that name, or else a layout. For a record, loading it is the whole test; a layout is also
    // searched for animator problems, unbound references and words that would go unchecked.
    void CheckXml(const std::string& path) {
        CheckGlyphs(AssetKind::Xml, path);
        const std::string_view root = XmlFile::Load(AssetKind::Xml, path)->Root().name();
        if (root == "Animations") {
            Animator::CheckClips(path);
        } else if (CreateRecord(root)) {
            Assets::LoadRecord(path);
        } else if (path != "Rooster/Species" && !IsPart(path)) {
            const Ref<Node> layout = Assets::LoadTemplate(path);
            for (Animator* animator : layout->GetComponentsInChildren<Animator>()) {
                for (const std::string& problem : animator->Problems()) Complain(fmt::format("{}: {}", path, problem));
            }
            CheckReferences(path, *layout);
            CheckWords(path, *layout);
        }
    }

    // A reference that the class declares and the layout leaves unbound fails only once the class reaches for it.
    void CheckReferences(const std::string& path, const Node& node) {
        for (Component* component : node.Components()) {
            Fields fields;
            component->Describe(fields);
            for (const Field& field : fields.All()) {
                if (field.type->kind == FieldKind::Reference && !field.type->referent(field.value) &&
                    !fields.IsOptional(field.name))
                    Complain(fmt::format("{}: {} in {} leaves {} unbound", path, component->ClassName(), node.Path(),
                                         field.name));
            }
        }
        for (const Node* child : node.Children()) CheckReferences(path, *child);
    }

    // A handler that reads a button's word checks it on loading only if it lists the words it takes; one that lists
    // none would let a misspelt word through to a tap that does nothing.
    void CheckWords(const std::string& path, const Node& node) {
        for (Component* component : node.Components()) {
            Fields fields;
            component->Describe(fields);
            for (const Field& field : fields.All()) CheckWords(path, field);
        }
        for (const Node* child : node.Children()) CheckWords(path, *child);
    }

    // Events also sit in records and lists, as a tutorial step's hooks do.
    void CheckWords(const std::string& path, const Field& field) {
        const FieldType& type = *field.type;
        switch (type.kind) {
            case FieldKind::Event:
                for (const Event::Binding& binding : field.As<Event>().Bindings()) CheckWord(path, binding);
                break;
            case FieldKind::Record:
                for (const Field& member : Fields::OfRecord(field).All()) CheckWords(path, member);
                break;
            case FieldKind::List:
                // An element has no name of its own, so it goes down as a nameless Field made of
                // its address and the list's element type.
                for (size_t i = 0; i < type.size(field.value); ++i)
                    CheckWords(path, {{}, type.elementAt(field.value, i), &type.element()});
                break;
            case FieldKind::Pointer:
                // A null pointer holds no events, so the descent ends here.
                if (void* target = type.target(field.value)) CheckWords(path, {{}, target, &type.element()});
                break;
            default: break;
        }
    }

    void CheckWord(const std::string& path, const Event::Binding& binding) {
        if (binding.text.empty() || !binding.target) return;
        Fields fields;
        binding.target->Describe(fields);
        if (fields.TakesText(binding.handler) && fields.WordsOf(binding.handler).empty())
            Complain(fmt::format("{}: {}.{} takes the word {} but lists no words", path, binding.target->ClassName(),
                                 binding.handler, binding.text));
    }

    void CheckGlyphs(AssetKind kind, const std::string& path) {
        // Sound sources and the like are never shown.
        if (path.starts_with("Sound/")) return;
        const std::u32string text = Strings::Decode(*Assets::Read(kind, path));
        // The set reports a missing character once for each file, however often it occurs. The
        // whole source is searched, so in XML the tags and comments count too.
        for (const char32_t code : std::set(text.begin(), text.end())) {
            if (!Fonts::HasGlyph(code))
                Complain(fmt::format("{}: no font has U+{:04X}", path, static_cast<unsigned>(code)));
        }
    }

    ToolReport& mReport;
    std::string mAllXml;
};

bool CheckAssets(const ToolArguments& arguments, ToolReport& report) {
    Driver driver(arguments);
    driver.StartEmpty();
    AssetChecker checker(report);
    // With no folder named, one empty string stands for everything. Folders that overlap have
    // their shared assets checked and counted again.
    for (const std::string& folder : arguments.words.empty() ? std::vector{std::string()} : arguments.words)
        checker.CheckAll(folder);
    // Added after the last folder, so that faults the driver met during any of the checks also
    // fail the command.
    report["problems"] += driver.FaultCount();
    return report["problems"] == 0;
}

const ToolCommand kAssets("assets", "Check every asset, or those in each FOLDER", {}, CheckAssets);

}  // namespace
}  // namespace gf
