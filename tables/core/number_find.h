#pragma once
// Matching a typed number against a drawn-number cell for the find dialog.
// "?" stands for any character in its place (straight compare).

#include <QString>

namespace ana {

// Digits in their places, by the place of the "?" in a three-character pattern.
bool straightMatch(const QString& pattern, const QString& cell);
// The pattern's characters, without "?", sorted, form a contiguous part of the
// cell's sorted characters; an empty cell never matches.
bool boxMatch(const QString& pattern, const QString& cell);

} // namespace ana
