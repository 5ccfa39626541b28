#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace gf {

// What a handler does for each word that a layout writes after its name, listed once. The same table gives the
// words that the handler registers (GF_WORDS_HANDLER), so that a layout's misspelt word fails at load with its file
// and line, and picks what a call does:
//
//     const WordActions<MainDialog>& MainDialog::GuideSteps() {
//         static const WordActions<MainDialog> steps{
//             {{"guide1902"}, [](MainDialog&) { ApiHelper::RefreshShopByGuide(); }},
//         };
//         return steps;
//     }
//
// Define the table in a static member function, so that its actions may use the class's private members.
template <typename Self>
class WordActions {
public:
    using Action = void (*)(Self&);
    struct Entry {
        std::vector<std::string_view> words;
        Action action;
    };

    WordActions(std::initializer_list<Entry> entries) : mEntries(entries) {
        for (const Entry& entry : mEntries) mWords.insert(mWords.end(), entry.words.begin(), entry.words.end());
    }

    std::span<const std::string_view> Words() const { return mWords; }

    // Does what the word asks; another word does nothing, since loading has refused it in every layout.
    void Run(Self& self, std::string_view word) const {
        for (const Entry& entry : mEntries) {
            if (std::ranges::find(entry.words, word) != entry.words.end()) return entry.action(self);
        }
    }

private:
    std::vector<Entry> mEntries;
    std::vector<std::string_view> mWords;
};

}  // namespace gf
