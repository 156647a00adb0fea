// Stored passwords are salted hashes: nothing of the password shows in them, and only
// the very password typed again checks out.
#include "accounts/PasswordHash.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordHashTest, AHashIsSaltedAndHidesThePassword)
{
    const QString password = QString::fromUtf8("كلمة-سر1");
    const QString first = PasswordHash::hash(password);
    const QString second = PasswordHash::hash(password);
    EXPECT_NE(first, second); // a salt of its own each time
    for (const QString &stored : {first, second}) {
        EXPECT_FALSE(stored.contains(password));
        EXPECT_LE(stored.size(), PasswordHash::MaxLength);
        EXPECT_TRUE(PasswordHash::verify(stored, password));
    }
}

TEST(PasswordHashTest, OnlyTheSamePasswordChecksOut)
{
    const QString stored = PasswordHash::hash(QStringLiteral("Secret"));
    struct Case
    {
        const char *typed;
        bool accepted;
    };
    const Case cases[] = {
        {"Secret", true}, {"secret", false}, {"Secret ", false}, {"Secre", false}, {"", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(PasswordHash::verify(stored, QString::fromUtf8(c.typed)), c.accepted);
    }
}

TEST(PasswordHashTest, TheEmptyPasswordAndTextThatIsNoHash)
{
    EXPECT_EQ(PasswordHash::hash(QString()), QString());
    EXPECT_TRUE(PasswordHash::verify(QString(), QString()));
    EXPECT_FALSE(PasswordHash::verify(QString(), QStringLiteral("x")));
    // A password kept in clear is never taken for its hash.
    EXPECT_FALSE(PasswordHash::verify(QStringLiteral("1234"), QStringLiteral("1234")));
}

} // namespace
