/*
 * ADO's error texts as narrow C strings in static storage. A pointer to any of them stays valid
 * for the life of the program, and being inline constexpr, each has one definition shared by every
 * file that includes the header.
 */
#pragma once
// ADO's own error texts for the failures this facility reports itself.
namespace platform::ado::error_texts {

// The closed and open texts form a pair: one is for a call that needs the object open, the other
// for a call that needs it closed.
inline constexpr const char* kClosed = "Operation is not allowed when the object is closed.";
inline constexpr const char* kAlreadyOpen = "Operation is not allowed when the object is open.";
inline constexpr const char* kNoCurrentRecord =
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation "
    "requires a current record.";
inline constexpr const char* kDeletedRow =
    "Row handle referred to a deleted row or a row marked for deletion.";
// The text covers lookup both by name and by ordinal.
inline constexpr const char* kItemNotFound =
    "Item cannot be found in the collection corresponding to the requested name or ordinal.";
inline constexpr const char* kBadConnection =
    "The connection cannot be used to perform this operation. It is either closed or invalid in "
    "this context.";
inline constexpr const char* kReadOnly =
    "Current Recordset does not support updating. This may be a limitation of the provider, or "
    "of the selected locktype.";
inline constexpr const char* kNoBaseTable =
    "Insufficient base table information for updating or refreshing.";
// These two texts differ in the number of rows an update matched: kRowNotFound covers no row, and
// kTooManyRows covers more than one.
inline constexpr const char* kRowNotFound =
    "Row cannot be located for updating. Some values may have been changed since it was last "
    "read.";
inline constexpr const char* kTooManyRows =
    "Key column information is insufficient or incorrect. Too many rows were affected by update.";
inline constexpr const char* kNoTransaction = "No transaction is active.";
inline constexpr const char* kNotAllowed = "Operation is not allowed in this context.";
inline constexpr const char* kBadArgument =
    "Arguments are of the wrong type, are out of acceptable range, or are in conflict with one "
    "another.";

}  // namespace platform::ado::error_texts
