#pragma once
// Passwords are never stored in clear: a stored password is a salted Argon2id hash
// (libsodium's crypto_pwhash_str), and checking a typed password verifies it against
// that hash. An empty stored value stands for the empty password.

#include <QByteArray>
#include <QString>

namespace PasswordHash {

// The longest hash text `hash` returns, so a field can be sized for it.
constexpr int MaxLength = 128;

// A salted hash of `password`; the empty password is stored as the empty text.
QString hash(const QString &password);

// Whether `typed` is the password whose stored form is `stored`. Every difference,
// letter case included, is refused; an empty stored value accepts only the empty text.
bool verify(const QString &stored, const QString &typed);

// Overwrites the storage of a text that held a password with zeros, all of it (its spare
// room too), and so every string that shares it, such as the edit it was typed in; then
// empties `text`. Text that was never copied to the heap (a literal) is only emptied.
void wipe(QString &text);
void wipe(QByteArray &text);

} // namespace PasswordHash
