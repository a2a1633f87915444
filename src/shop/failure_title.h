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
