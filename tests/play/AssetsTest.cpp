/*
 * Holds the shipped assets against what the code expects of them. Clips and templates are loaded
 * one by one in a running game, and a dialog is created for each dialog type. The text files are
 * parsed directly, without a game, and compared with the English one by id and placeholder.
 */
#include "engine/animation/Clips.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"
#include "frame/MainController.h"
#include "frame/MainScene.h"
#include "frame/TextManager.h"
#include "frame/extensions/Lists.h"
#include "support/GameTest.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogsController.h"

namespace frame {
namespace {

using AssetsTest = support::GameTest;

// Takes out of the list each template named as a base by this element or its descendants. Over all
// files this leaves the templates that no other builds on. It erases from the list, so a caller
// has to loop over a copy.
void DropBases(const Element& element, std::vector<std::string>& templates) {
    std::erase(templates, element.Value("from"));
    for (const Element& child : element.children) DropBases(child, templates);
}

// A mistake in any of them is a logged error, which fails the test.
TEST_F(AssetsTest, EveryTemplateAndAnimationLoads) {
    Start();
    for (const std::string& path : Resources::List("Animations", ".xml")) EXPECT_TRUE(Clips::Load(path)) << path;
    std::vector<std::string> templates = Resources::List("Prefabs", ".xml");
    Accept(templates, Resources::List("UserConsent", ".xml"));
    // A base may leave gaps for those that build on it, and is loaded through them.
    for (const std::string& path : std::vector(templates)) DropBases(Element::Load(path).value(), templates);
    for (const std::string& path : templates) {
        Node* copy = Prefab(path).Instantiate(*Root().MainScene().DialogLayer);
        ASSERT_TRUE(copy) << path;
        copy->DestroyNow();
    }
}

TEST_F(AssetsTest, EveryDialogHasItsTemplate) {
    Start();
    for (const ui::TypeDialog type : GetNames<ui::TypeDialog>()) {
        const ui::Dialog* dialog = Dialogs().CreateDialog(type);
        // The null check comes first, since a missing dialog cannot be asked for its type.
        EXPECT_TRUE(dialog && dialog->GetTypeDialog() == type) << EnumName(type);
        Dialogs().RemoveAllDialogs();
    }
}

TEST(Texts, AllLanguagesHaveTheSameIdsOnceEachWithTheSamePlaceholders) {
    // Maps each id to the placeholders its text contains. They are looked up in a fixed order, so
    // word order does not matter: "{1} of {0}" and "{0}: {1}" both give "{0}{1}".
    const auto placeholdersById = [](const std::string& language) {
        std::map<int, std::string> entries;
        const std::string file = Resources::Read("Data/Localizations/game_text_" + language + ".txt").value();
        for (const auto& [id, text] : TextManager::Parse(file)) {
            // An id already in the map is not inserted again, which gives the repeat away.
            EXPECT_TRUE(entries.try_emplace(id).second) << language << " repeats " << id;
            for (const char* mark : {"{0}", "{1}", "{2}"}) entries[id] += text.find(mark) == text.npos ? "" : mark;
        }
        return entries;
    };
    const auto english = placeholdersById("english");
    for (const char* language : {"russian", "french", "german"}) {
        EXPECT_THAT(placeholdersById(language), testing::ContainerEq(english)) << language;
    }
}

}  // namespace
}  // namespace frame
