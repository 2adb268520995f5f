#include "engine/modulefile.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace modulefile {

namespace {

// What the headers of a library promise: how far into the file they reach, and for what.
struct Layout
{
    quint64 extent = 0;
    QString foreign; // empty when made for this machine
};

class Reader
{
public:
    explicit Reader(QFile &file)
        : m_file(file)
    {}

    // The little-endian unsigned number of that many bytes at that place; none past the end.
    std::optional<quint64> number(quint64 at, int bytes)
    {
        if (!m_file.seek(qint64(at)))
            return std::nullopt;
        const QByteArray read = m_file.read(bytes);
        if (read.size() != bytes)
            return std::nullopt;
        quint64 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | quint8(read[i]);
        return value;
    }

private:
    QFile &m_file;
};

QString truncated(qint64 size, quint64 promised)
{
    return QStringLiteral(
               "le fichier est tronqué\u00a0: il fait %1 octets, ses en-têtes en annoncent "
               "%2 (mise à jour interrompue ou disque endommagé)")
        .arg(size)
        .arg(promised);
}

// The machine the program itself was built for, as ELF and PE number them.
constexpr int ElfMachine =
#if defined(Q_PROCESSOR_X86_64)
    62;
#elif defined(Q_PROCESSOR_ARM_64)
    183;
#elif defined(Q_PROCESSOR_X86_32)
    3;
#else
    -1;
#endif
constexpr int PeMachine =
#if defined(Q_PROCESSOR_X86_64)
    0x8664;
#elif defined(Q_PROCESSOR_ARM_64)
    0xaa64;
#elif defined(Q_PROCESSOR_X86_32)
    0x14c;
#else
    -1;
#endif
constexpr int ElfClass = QT_POINTER_SIZE == 8 ? 2 : 1;

// ELF: the program headers (what is mapped), the section headers and the table of the latter.
std::optional<Layout> elfLayout(Reader &in)
{
    const auto elfClass = in.number(4, 1);
    const auto order = in.number(5, 1);
    if (!elfClass || !order)
        return std::nullopt;
    if (*order != 1)
        return Layout{0, QStringLiteral("bibliothèque ELF gros-boutiste, pour une autre machine")};
    const bool wide = *elfClass == 2;
    const int word = wide ? 8 : 4;
    const auto machine = in.number(18, 2);
    const auto phoff = in.number(wide ? 32 : 28, word);
    const auto shoff = in.number(wide ? 40 : 32, word);
    const auto phentsize = in.number(wide ? 54 : 42, 2);
    const auto phnum = in.number(wide ? 56 : 44, 2);
    const auto shentsize = in.number(wide ? 58 : 46, 2);
    const auto shnum = in.number(wide ? 60 : 48, 2);
    if (!machine || !phoff || !shoff || !phentsize || !phnum || !shentsize || !shnum)
        return std::nullopt;
    Layout layout;
    if (int(*elfClass) != ElfClass || int(*machine) != ElfMachine)
        layout.foreign = QStringLiteral("bibliothèque ELF %1 bits pour une autre machine "
                                        "(numéro %2)")
                             .arg(wide ? 64 : 32)
                             .arg(*machine);
    layout.extent = std::max(
        {quint64(wide ? 64 : 52), *phoff + *phnum * *phentsize, *shoff + *shnum * *shentsize});
    for (quint64 i = 0; i < *phnum; ++i) {
        const quint64 at = *phoff + i * *phentsize;
        const auto offset = in.number(at + (wide ? 8 : 4), word);
        const auto size = in.number(at + (wide ? 32 : 16), word);
        if (!offset || !size)
            return layout; // the table itself lies past the end
        layout.extent = std::max(layout.extent, *offset + *size);
    }
    constexpr quint64 NoBits = 8; // a section that takes no room in the file
    for (quint64 i = 0; i < *shnum; ++i) {
        const quint64 at = *shoff + i * *shentsize;
        const auto type = in.number(at + 4, 4);
        const auto offset = in.number(at + (wide ? 24 : 16), word);
        const auto size = in.number(at + (wide ? 32 : 20), word);
        if (!type || !offset || !size)
            return layout;
        if (*type != NoBits)
            layout.extent = std::max(layout.extent, *offset + *size);
    }
    return layout;
}

// PE: the sections' raw data and the symbol table that follows them.
std::optional<Layout> peLayout(Reader &in)
{
    const auto header = in.number(0x3c, 4);
    if (!header)
        return std::nullopt;
    const auto signature = in.number(*header, 4);
    if (!signature || *signature != 0x4550) // "PE\0\0"
        return std::nullopt;
    const quint64 coff = *header + 4;
    const auto machine = in.number(coff, 2);
    const auto sections = in.number(coff + 2, 2);
    const auto symbols = in.number(coff + 8, 4);
    const auto symbolCount = in.number(coff + 12, 4);
    const auto optionalSize = in.number(coff + 16, 2);
    if (!machine || !sections || !symbols || !symbolCount || !optionalSize)
        return std::nullopt;
    Layout layout;
    if (int(*machine) != PeMachine)
        layout.foreign = QStringLiteral("bibliothèque PE pour une autre machine (numéro %1)")
                             .arg(*machine, 0, 16);
    const quint64 table = coff + 20 + *optionalSize;
    layout.extent = table + *sections * 40;
    if (*symbols != 0)
        layout.extent = std::max(layout.extent, *symbols + *symbolCount * 18);
    for (quint64 i = 0; i < *sections; ++i) {
        const auto size = in.number(table + i * 40 + 16, 4);
        const auto offset = in.number(table + i * 40 + 20, 4);
        if (!size || !offset)
            return layout;
        layout.extent = std::max(layout.extent, *offset + *size);
    }
    return layout;
}

// Whether the module's bytes are still those its digest notes; empty when they are.
QString digestProblem(QFile &module, const QString &path)
{
    const QString digestName = QFileInfo(digestPath(path)).fileName();
    QFile noted(digestPath(path));
    if (!noted.exists())
        return QStringLiteral(
                   "le fichier «\u00a0%1\u00a0», qui note son empreinte, est absent\u00a0: "
                   "rien ne dit que le module est intact")
            .arg(digestName);
    if (!noted.open(QIODevice::ReadOnly))
        return QStringLiteral(
                   "le fichier «\u00a0%1\u00a0», qui note son empreinte, ne peut pas être "
                   "lu (%2)")
            .arg(digestName, noted.errorString());
    // The 64 hexadecimal digits, then the name or the end of the line.
    constexpr qsizetype Digits = 64;
    const QByteArray line = noted.readLine(Digits + 2);
    const QByteArray expected = QByteArray::fromHex(line.left(Digits));
    if (line.size() < Digits || (line.size() > Digits && !QChar::isSpace(uchar(line[Digits])))
        || expected.size() != Digits / 2 || expected.toHex() != line.left(Digits).toLower())
        return QStringLiteral("le fichier «\u00a0%1\u00a0», qui note son empreinte, ne la contient "
                              "pas (64 chiffres hexadécimaux attendus en tête)")
            .arg(digestName);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!module.seek(0) || !hash.addData(&module))
        return QStringLiteral("le fichier ne peut pas être lu (%1)").arg(module.errorString());
    if (hash.result() != expected)
        return QStringLiteral("le fichier est abîmé\u00a0: son empreinte SHA-256 n'est plus celle "
                              "notée dans «\u00a0%1\u00a0» (disque endommagé, copie altérée ou "
                              "fichier modifié depuis)")
            .arg(digestName);
    return {};
}

} // namespace

QString problem(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("le fichier est absent");
    if (!info.isFile())
        return QStringLiteral("ce n'est pas un fichier");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("le fichier ne peut pas être lu (%1)").arg(file.errorString());
    Reader in(file);
    const QByteArray magic = file.read(4);
    std::optional<Layout> layout;
    if (magic
        == "\x7f"
           "ELF")
        layout = elfLayout(in);
    else if (magic.startsWith("MZ"))
        layout = peLayout(in);
    else
        return QStringLiteral("ce n'est pas une bibliothèque (%1 octets qui ne commencent pas "
                              "comme une bibliothèque)")
            .arg(info.size());
    if (!layout)
        return QStringLiteral("le fichier est tronqué\u00a0: il fait %1 octets, ses en-têtes mêmes "
                              "sont incomplets (mise à jour interrompue ou disque endommagé)")
            .arg(info.size());
    if (!layout->foreign.isEmpty())
        return QStringLiteral("ce n'est pas un module de ce programme\u00a0: %1")
            .arg(layout->foreign);
    if (layout->extent > quint64(info.size()))
        return truncated(info.size(), layout->extent);
    return digestProblem(file, path);
}

QString digestPath(const QString &path)
{
    return path + QStringLiteral(".sha256");
}

} // namespace modulefile
