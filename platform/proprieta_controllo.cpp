/*
 * Stores a control's design data as an ordered list of named values, found by a linear
 * case-insensitive scan, with typed readers that fall back to the default. ControlloUtente calls a
 * subclass's hooks: loading runs the read hook and then forgets the changes its setters marked,
 * and a resize reruns layout only when the size differs from the last one laid out.
 */
#include "platform/proprieta_controllo.h"

#include <QResizeEvent>

#include <cmath>
#include <limits>

DatiProgetto::DatiProgetto(std::initializer_list<QPair<QString, QVariant>> valori)
{
    for (const auto &v : valori) {
        // A repeated name, in any case, keeps its first place and spelling but takes the later
        // value: {{"A",1},{"a",2}} stores "A" with 2.
        const qsizetype i = trova(v.first);
        if (i >= 0)
            m_valori[i].second = v.second;
        else
            m_valori.append(v);
    }
}

qsizetype DatiProgetto::trova(const QString &nome) const
{
    for (qsizetype i = 0; i < m_valori.size(); ++i)
        if (m_valori[i].first.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant DatiProgetto::ReadProperty(const QString &nome, const QVariant &predefinito) const
{
    const qsizetype i = trova(nome);
    return i < 0 ? predefinito : m_valori[i].second;
}

namespace {
// Values compare by their meaning: 255 stored as an int equals 255.0.
bool uguali(const QVariant &a, const QVariant &b)
{
    // A text equals only another text with the same characters, so "255" and 255 differ.
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.typeId() == b.typeId() && a.toString() == b.toString();
    // With a bool on either side, both must convert to bool and agree, so true equals 1.
    if (a.typeId() == QMetaType::Bool || b.typeId() == QMetaType::Bool)
        return a.toBool() == b.toBool() && a.canConvert<bool>() && b.canConvert<bool>();
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    if (okA && okB)
        return x == y;
    return a == b;
}
} // namespace

void DatiProgetto::WriteProperty(const QString &nome, const QVariant &valore, const QVariant &predefinito)
{
    const qsizetype i = trova(nome);
    // Writing the default drops the entry, so saving keeps only values that differ; 255.0 against
    // a default of 255 removes the name.
    if (uguali(valore, predefinito)) {
        if (i >= 0)
            m_valori.removeAt(i);
        return;
    }
    if (i >= 0)
        m_valori[i].second = valore;
    else
        m_valori.append({nome, valore});
}

bool DatiProgetto::leggiBool(const QString &nome, bool predefinito) const
{
    const QVariant v = ReadProperty(nome, predefinito);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::QString: {
        const QString t = v.toString().trimmed();
        // Texts accept True or False in any case, else a number where non-zero is true: "2" gives
        // true, "yes" gives the default.
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        bool ok = false;
        const double d = t.toDouble(&ok);
        return ok ? d != 0 : predefinito;
    }
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? d != 0 : predefinito;
    }
    }
}

int16_t DatiProgetto::leggiIntero16(const QString &nome, int16_t predefinito) const
{
    const QVariant v = ReadProperty(nome, predefinito);
    bool ok = false;
    const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return predefinito;
    // Rounding follows the current mode, ties to even by default (2.5 gives 2); a result outside
    // -32768..32767, such as 40000, gives the default.
    const double r = std::nearbyint(d);
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        return predefinito;
    return int16_t(r);
}

double DatiProgetto::leggiDouble(const QString &nome, double predefinito) const
{
    const QVariant v = ReadProperty(nome, predefinito);
    bool ok = false;
    const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : predefinito;
}

QString DatiProgetto::leggiTesto(const QString &nome, const QString &predefinito) const
{
    const QVariant v = ReadProperty(nome, predefinito);
    return v.canConvert<QString>() ? v.toString() : predefinito;
}

bool DatiProgetto::contiene(const QString &nome) const { return trova(nome) >= 0; }

QStringList DatiProgetto::nomi() const
{
    QStringList n;
    for (const auto &v : m_valori)
        n << v.first;
    return n;
}

QColor ColoreProprieta(double valore, double predefinito)
{
    auto daNumero = [](double v, QColor *c) {
        if (!std::isfinite(v))
            return false;
        const double r = std::nearbyint(v);
        // Only 0..16777215 is a colour; red sits in the low byte, so 255 gives pure red and 65280
        // pure green.
        if (r < 0 || r > 16777215.0)
            return false;
        const auto n = static_cast<uint32_t>(r);
        *c = QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
        return true;
    };
    QColor c;
    if (daNumero(valore, &c) || daNumero(predefinito, &c))
        return c;
    return QColor(Qt::black);
}

ControlloUtente::ControlloUtente(QWidget *parent) : QWidget(parent) {}

void ControlloUtente::CaricaProprieta(const DatiProgetto &dati)
{
    UserControl_ReadProperties(dati);
    // Clearing after the read hook means the setters it called leave no changed properties behind.
    m_cambiate.clear();
}

DatiProgetto ControlloUtente::SalvaProprieta() const
{
    DatiProgetto dati;
    UserControl_WriteProperties(dati);
    return dati;
}

void ControlloUtente::InizializzaProprieta()
{
    UserControl_InitProperties();
}

bool ControlloUtente::ProprietaCambiata(const QString &nome) const
{
    return m_cambiate.contains(nome, Qt::CaseInsensitive);
}

QStringList ControlloUtente::proprietaCambiate() const { return m_cambiate; }

void ControlloUtente::PropertyChanged(const QString &nome)
{
    // Each name is listed once whatever its case, yet the notice is sent on every call.
    if (!m_cambiate.contains(nome, Qt::CaseInsensitive))
        m_cambiate << nome;
    emit ProprietaModificata(nome);
}

void ControlloUtente::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // The recorded size starts at -1 by -1, so the first resize always runs a layout pass.
    if (size() != m_dimensioneImpaginata)
        UserControl_Resize();
}
