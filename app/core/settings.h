#pragma once
// The per-user settings store, application "quorvane_3d". Every value is
// written and read as text, under a section ("Setup", "Printer", ...).

#include <QString>

#include <optional>

namespace settings {

inline constexpr const char* Organisation = "quorvane_3d";
inline constexpr const char* Application = "quorvane_3d";

// The stored text, or nothing when the key is missing. A value that a hand
// edit turned into a list (commas) comes back as one text.
std::optional<QString> read(const QString& section, const QString& key);
QString read(const QString& section, const QString& key, const QString& fallback);
void write(const QString& section, const QString& key, const QString& value);
void sync();

// The maker's name and web address ("Setup"/"MakerName" and "MakerUrl").
QString makerName();
QString makerUrl();

} // namespace settings
