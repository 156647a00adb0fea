#pragma once
// Passwords are never stored in clear: a stored password is a salted Argon2id hash
// (libsodium's crypto_pwhash_str), and checking a typed password verifies it against
// that hash. An empty stored value stands for the empty password.

#include <QString>

namespace PasswordHash {

// The longest hash text `hash` returns, so a field can be sized for it.
constexpr int MaxLength = 128;

// A salted hash of `password`; the empty password is stored as the empty text.
QString hash(const QString &password);

// Whether `typed` is the password whose stored form is `stored`. Every difference,
// letter case included, is refused; an empty stored value accepts only the empty text.
bool verify(const QString &stored, const QString &typed);

} // namespace PasswordHash
