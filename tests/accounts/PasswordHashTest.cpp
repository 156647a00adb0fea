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

// A password typed in an edit shares its characters with the copy that was checked: wiping
// the copy clears both, with the room where deleted characters still lay; a literal is only
// let go of.
TEST(PasswordHashTest, WipingOverwritesEveryCopyThatSharesTheText)
{
    QString typed;
    typed.reserve(30);
    typed += QStringLiteral("secret1");
    typed.chop(3);                              // "et1" stays in the spare room
    const QString inTheEdit = typed;            // shares the characters, as QLineEdit::text() does
    ASSERT_EQ(inTheEdit, QStringLiteral("secr"));
    PasswordHash::wipe(typed);
    EXPECT_TRUE(typed.isEmpty());
    EXPECT_EQ(inTheEdit, QString(4, QChar(0)));
    EXPECT_EQ(QStringView(inTheEdit.constData(), 7), QString(7, QChar(0)));

    QByteArray utf8("secret1");
    const QByteArray shared = utf8;
    PasswordHash::wipe(utf8);
    EXPECT_TRUE(utf8.isEmpty());
    EXPECT_EQ(shared, QByteArray(7, '\0'));

    QString literal = QStringLiteral("not on the heap");
    PasswordHash::wipe(literal);
    EXPECT_TRUE(literal.isEmpty());
    EXPECT_EQ(QStringLiteral("not on the heap").size(), 15);
}

} // namespace
