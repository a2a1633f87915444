#pragma once
// Keeping an operation's failure in view after what follows it (a renumbering, a reload) wrote
// titles of its own.
#include <string>

// The title for failure, written after a step that failed as well with laterFailure: both texts,
// the operation's first, so that neither hides the other (a failed reload leaves the list as it
// was, which the title must not pass off as current). Either may be empty; when both end with
// TitleText, it is written once, at the end; a laterFailure already part of failure is not
// repeated.
std::string FailureTitle(const std::string& failure, const std::string& laterFailure);

// Writes FailureTitle(failure, laterFailure) into the window title and remembers failure with it,
// so that a reload that comes later by itself (the import's timer) can keep it in view.
void ShowFailureTitle(const std::string& failure, const std::string& laterFailure = {});
// The failure that ShowFailureTitle wrote last, while its title is still the window's; else the
// empty text.
std::string FailureInView();
// Forgets that failure (the program's globals are reset).
void ForgetFailureInView();
