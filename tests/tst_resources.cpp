// SPDX-License-Identifier: MIT
// This file is part of Drawmere.
//
// The Windows resources as a Windows build gets them: the icon file, and the
// .rc compiled by the MinGW resource compiler into a .res file.
#include <QFile>
#include <QImageReader>
#include <QMap>
#include <QTest>

namespace {

// The low byte comes first: BD 04 reads as 0x04BD. The bytes go through quint8 because a plain
// char may be signed, and a byte from 0x80 up would then set the high bits as well.
quint16 word(const QByteArray &data, qsizetype at)
{
    return static_cast<quint16>(static_cast<quint8>(data.at(at))
                                | static_cast<quint8>(data.at(at + 1)) << 8);
}

// The low word comes first too, so BD 04 EF FE reads as 0xFEEF04BD.
quint32 dword(const QByteArray &data, qsizetype at)
{
    return word(data, at) | static_cast<quint32>(word(data, at + 2)) << 16;
}

// Rounds up to the next multiple of four and leaves a multiple as it is: 5 becomes 8, and 8 stays
// 8.
qsizetype aligned(qsizetype at)
{
    return (at + 3) & ~qsizetype(3);
}

// A NUL-terminated UTF-16 string at `at`; `at` moves past it.
QString utf16(const QByteArray &data, qsizetype &at)
{
    QString text;
    for (; word(data, at) != 0; at += 2)
        text.append(QChar(word(data, at)));
    at += 2;
    return text;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // qFatal ends the program, so callers get the contents of a file that could be opened.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// One resource of a .res file, keyed by (type, id).
using Resources = QMap<std::pair<quint16, quint16>, QByteArray>;

// An entry starts with its data size and header size; the type follows at offset 8 and the name at
// 12, each as a marker word and a number. The language is not part of the key, so of two entries
// with the same type and id the later one stays. The empty entry that opens a .res file ends up
// under {0, 0}.
Resources readRes(const QByteArray &data)
{
    Resources resources;
    for (qsizetype at = 0; at < data.size();) {
        const quint32 dataSize = dword(data, at);
        const quint32 headerSize = dword(data, at + 4);
        // Types and names here are numbers: 0xFFFF then the id.
        const quint16 type = word(data, at + 10);
        const quint16 id = word(data, at + 14);
        resources[{type, id}] = data.mid(at + headerSize, dataSize);
        // The sizes leave out the padding between entries. An entry at 32 with a 32-byte header
        // and 22 bytes of data ends at 86, and the next begins at 88.
        at = aligned(at + headerSize + dataSize);
    }
    return resources;
}

// A block of the version resource: a key, a value, child blocks.
struct VersionBlock
{
    QString key;
    QByteArray value;
    QString text;
    QList<VersionBlock> children;

    [[nodiscard]] VersionBlock child(const QString &name) const
    {
        for (const VersionBlock &block : children) {
            if (block.key == name)
                return block;
        }
        // A missing child gives an empty block, so chained lookups go through and the comparison
        // at their end fails.
        return {};
    }
};

// A block is three words (length, value length, text flag), then the key, the value and the child
// blocks, with padding after key and value. Children are read from the same array and not from a
// slice, because the padding is counted from the start of the resource.
VersionBlock readBlock(const QByteArray &data, qsizetype at)
{
    // The length takes in the children, so this is where the loop over them stops.
    const qsizetype end = at + word(data, at);
    const quint16 valueLength = word(data, at + 2);
    const bool isText = word(data, at + 4) == 1;
    qsizetype pos = at + 6;
    VersionBlock block;
    block.key = utf16(data, pos);
    pos = aligned(pos);
    // Text values are counted in 16-bit characters including the final NUL, binary ones in bytes.
    // "1.00" has a value length of 5, which makes 10 bytes here and 4 characters in the text
    // below.
    const qsizetype valueBytes = isText ? valueLength * 2 : valueLength;
    block.value = data.mid(pos, valueBytes);
    if (isText && valueLength > 0)
        block.text = QString(reinterpret_cast<const QChar *>(block.value.constData()),
                             valueLength - 1);
    // A child's length does not include the padding behind it, so the step to the next child is
    // rounded up.
    for (pos = aligned(pos + valueBytes); pos < end; pos = aligned(pos + word(data, pos)))
        block.children << readBlock(data, pos);
    return block;
}

struct IconEntry
{
    int width;
    int height;
    int colours;
    int bits;
};

// QCOMPARE on the lists of entries relies on this comparison.
bool operator==(const IconEntry &a, const IconEntry &b)
{
    return a.width == b.width && a.height == b.height && a.colours == b.colours && a.bits == b.bits;
}

// The order counts: the tests compare whole lists and use the same index to find the bitmap of an
// entry. The colours follow from the bits, as 4 bits give 16 colours.
const QList<IconEntry> IconImages{{32, 32, 2, 1}, {32, 32, 16, 4}, {16, 16, 16, 4}};

// The directory of an .ico file or of an icon group resource: the two
// share a layout but for the size of each entry.
QList<IconEntry> iconDirectory(const QByteArray &data, qsizetype entrySize)
{
    QList<IconEntry> entries;
    // The number of entries stands in the third word and the entries start at 6. With 16-byte
    // entries the second is at 22, with 14-byte ones at 20.
    for (int i = 0; i < word(data, 4); ++i) {
        const qsizetype at = 6 + i * entrySize;
        entries.append({static_cast<quint8>(data.at(at)), static_cast<quint8>(data.at(at + 1)),
                        static_cast<quint8>(data.at(at + 2)), word(data, at + 6)});
    }
    return entries;
}

// What a bitmap's own header says of it: an icon's bitmap is twice as high,
// image and mask.
IconEntry bitmapHeader(const QByteArray &bitmap)
{
    // For a 32 by 32 icon the header gives a height of 64, and half of that is compared with the
    // directory.
    return {static_cast<int>(dword(bitmap, 4)), static_cast<int>(dword(bitmap, 8)) / 2,
            static_cast<int>(dword(bitmap, 32)), word(bitmap, 14)};
}

} // namespace

namespace QTest {
template<>
char *toString(const IconEntry &entry)
{
    return qstrdup(qPrintable(QStringLiteral("%1x%2, %3 colours, %4 bits")
                                  .arg(entry.width)
                                  .arg(entry.height)
                                  .arg(entry.colours)
                                  .arg(entry.bits)));
}
} // namespace QTest

class TestResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iconFileHoldsThreeImages();
    void compiledIcon();
    void versionBlock();
    void themeIcons_data();
    void themeIcons();
};

void TestResources::iconFileHoldsThreeImages()
{
    const QByteArray ico = readFile(QStringLiteral(DRAWMERE_RESOURCES "/drawmere.ico"));
    // The second word tells icons, 1, from cursors, 2.
    QCOMPARE(word(ico, 2), 1);
    QCOMPARE(iconDirectory(ico, 16), IconImages);
    for (int i = 0; i < IconImages.size(); ++i) {
        const qsizetype at = 6 + i * 16;
        // The entry holds the size of its bitmap at offset 8 and its place in the file at 12.
        // Following them shows that the directory and the bitmaps agree.
        QCOMPARE(bitmapHeader(ico.mid(dword(ico, at + 12), dword(ico, at + 8))), IconImages[i]);
    }
}

void TestResources::compiledIcon()
{
    const Resources resources = readRes(readFile(QStringLiteral(DRAWMERE_RES_FILE)));
    // These are the standard Windows resource type numbers for a single icon image and for the
    // directory of an icon.
    constexpr quint16 Icon = 3;
    constexpr quint16 IconGroup = 14;
    const QByteArray group = resources.value({IconGroup, 1});
    QVERIFY2(!group.isEmpty(), "the application's first icon is 1");
    QCOMPARE(iconDirectory(group, 14), IconImages);
    for (int i = 0; i < IconImages.size(); ++i) {
        // In the compiled form an entry ends with the id of a separate icon resource in place of a
        // file offset. The ids are at 18 and 32 for the first two entries.
        const quint16 id = word(group, 6 + i * 14 + 12);
        QCOMPARE(bitmapHeader(resources.value({Icon, id})), IconImages[i]);
    }
}

void TestResources::versionBlock()
{
    constexpr quint16 Version = 16;
    const QByteArray data = readRes(readFile(QStringLiteral(DRAWMERE_RES_FILE))).value({Version, 1});
    QVERIFY(!data.isEmpty());
    const VersionBlock root = readBlock(data, 0);
    QCOMPARE(root.key, QStringLiteral("VS_VERSION_INFO"));

    const QByteArray &fixed = root.value;
    QCOMPARE(dword(fixed, 0), 0xFEEF04BDU);
    // The high word is the major number and the low word the minor one, so 0x00010000 means 1.0.
    QCOMPARE(dword(fixed, 8), 0x00010000U);  // file version 1.0
    QCOMPARE(dword(fixed, 12), 0x00000000U); // .0.0
    QCOMPARE(dword(fixed, 16), 0x00010000U); // product version 1.0
    QCOMPARE(dword(fixed, 20), 0x00000000U); // .0.0
    QCOMPARE(dword(fixed, 24), 0x3FU);        // flags mask
    QCOMPARE(dword(fixed, 28), 0x0U);         // flags: a release build
    QCOMPARE(dword(fixed, 32), 0x40004U);     // Windows NT, 32-bit Windows
    QCOMPARE(dword(fixed, 36), 0x1U);         // an application
    QCOMPARE(dword(fixed, 40), 0x0U);         // no subtype

    // The key spells out two hexadecimal numbers, language 0409 and code page 04B0.
    const VersionBlock table = root.child(QStringLiteral("StringFileInfo"))
                                   .child(QStringLiteral("040904B0"));
    QMap<QString, QString> strings;
    for (const VersionBlock &entry : table.children)
        strings[entry.key] = entry.text;
    const QMap<QString, QString> expected{{"ProductName", "Drawmere"},
                                          {"InternalName", "Drawmere"},
                                          {"OriginalFilename", "Drawmere.exe"},
                                          {"FileVersion", "1.00"},
                                          {"ProductVersion", "1.00"}};
    // Whole maps are compared, so an additional string fails the test just as a missing one does.
    QCOMPARE(strings, expected);

    const QByteArray translation = root.child(QStringLiteral("VarFileInfo"))
                                       .child(QStringLiteral("Translation"))
                                       .value;
    // This is the same language and code page in binary: 0x0409 and 0x04B0, each with its low byte
    // first.
    QCOMPARE(translation, QByteArray::fromHex("0904b004"));
}

void TestResources::themeIcons_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void TestResources::themeIcons()
{
    QFETCH(int, size);
    QImageReader reader(QStringLiteral(DRAWMERE_RESOURCES "/icons/drawmere-%1.png").arg(size));
    QCOMPARE(reader.format(), QByteArray("png"));
    // The file is chosen by the size in its name, so this checks that the picture keeps to that
    // name.
    QCOMPARE(reader.size(), QSize(size, size));
    // A picture that cannot be decoded comes back as a null image, which has no alpha channel and
    // fails here as well.
    QVERIFY(reader.read().hasAlphaChannel());
}

QTEST_APPLESS_MAIN(TestResources)
#include "tst_resources.moc"
