/*
 * Routes modal interactions to the installed override, or else to a QtInteractions created on
 * first use. Overrides nest: each restores the one it replaced when destroyed, so they must end in
 * reverse order of creation. ScriptedInteractions records each request and answers from its
 * queues, falling back to a default answer when a queue is empty.
 */
#include "platform/gui/interactions.h"

#include <cstdio>
#include <cstdlib>

#include "platform/gui/qt_interactions.h"
#include "platform/gui/units.h"

namespace platform::gui {
namespace {

Interactions* overriding = nullptr;

}  // namespace

Interactions& CurrentInteractions() {
    if (overriding != nullptr) {
        return *overriding;
    }
    static QtInteractions qtInteractions;
    return qtInteractions;
}

InteractionsOverride::InteractionsOverride(Interactions& interactions) : previous_(overriding) {
    overriding = &interactions;
}

InteractionsOverride::~InteractionsOverride() {
    overriding = previous_;
}

void ScriptedInteractions::AnswerNextMessageBox(int button) {
    boxAnswers_.push_back(button);
}

void ScriptedInteractions::ChooseNextFile(std::string path) {
    fileAnswers_.push_back(std::move(path));
}

void ScriptedInteractions::CancelNextFileDialog() {
    fileAnswers_.push_back(std::nullopt);
}

void ScriptedInteractions::ChooseNextMenuItem(std::string captionPath) {
    menuAnswers_.push_back(std::move(captionPath));
}

int ScriptedInteractions::ShowMessageBox(const MessageBoxRequest& request) {
    messageBoxes_.push_back(request);
    if (boxAnswers_.empty()) {
        // With no scripted answer, a box whose low four style bits equal kMbYesNo answers Yes; any
        // other box answers OK.
        return (request.style & 0xF) == kMbYesNo ? kIdYes : kIdOk;
    }
    const int answer = boxAnswers_.front();
    boxAnswers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedInteractions::ShowFileDialog(const FileDialogRequest& request) {
    fileDialogs_.push_back(request);
    if (fileAnswers_.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> answer = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
    return answer;
}

std::optional<int> ScriptedInteractions::ShowPopupMenu(const std::vector<MenuItem>& menu) {
    ++menusShown_;
    if (menuAnswers_.empty()) {
        return std::nullopt;
    }
    const std::string wanted = std::move(menuAnswers_.front());
    menuAnswers_.pop_front();
    std::vector<std::string> path;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        // Cutting the path to the item's level drops captions left over from deeper items, so each
        // joined path runs from the top item down to this one. For example, a level-1 item after a
        // level-2 item keeps only the top caption before adding its own.
        path.resize(menu[i].level);
        path.push_back(menu[i].caption);
        std::string joined;
        for (const std::string& caption : path) {
            joined += joined.empty() ? caption : "/" + caption;
        }
        if (joined == wanted) {
            return static_cast<int>(i);
        }
    }
    // A script that names an item the menu lacks aborts the run rather than answering nothing.
    std::fprintf(stderr, "ScriptedInteractions: the menu has no item %s\n", wanted.c_str());
    std::abort();
}

}  // namespace platform::gui
