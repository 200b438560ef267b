#pragma once
// Reusable controls: plain widgets that host windows place like any other
// control, with properties that have defaults, per-instance design data kept
// by the host, and a layout pass that every property change runs.
//
// A control's life on a host:
// - built by the host, it loads its design data (ReadProperties): each
//   property is read, in the control's fixed order, with its default and
//   passed to its setter, so each setter sees the values loaded before it;
// - every setter stores the value, marks the property as changed (a notice
//   the host can listen to) and runs the control's layout pass;
// - saving (WriteProperties) writes every property with its default: the
//   store keeps only the values that differ from their defaults.
#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <cstdint>

// The design data of one placed control: named values, in the order they
// were written. Names are compared without regard to case.
class DatiProgetto {
public:
    DatiProgetto() = default;
    // Hosts give their stored values at once: DatiProgetto{{"AiutoVisibile", false}}.
    DatiProgetto(std::initializer_list<QPair<QString, QVariant>> valori);

    // The stored value, or the default when the name is not stored.
    QVariant ReadProperty(const QString &nome, const QVariant &predefinito) const;
    // Stores the value; a value equal to the default removes the name instead.
    void WriteProperty(const QString &nome, const QVariant &valore, const QVariant &predefinito);

    // Typed reading: a stored value of the wrong kind (a text where a number
    // belongs) gives the default instead of failing.
    bool leggiBool(const QString &nome, bool predefinito) const;
    int16_t leggiIntero16(const QString &nome, int16_t predefinito) const;
    double leggiDouble(const QString &nome, double predefinito) const;
    QString leggiTesto(const QString &nome, const QString &predefinito) const;

    bool contiene(const QString &nome) const;
    QStringList nomi() const;
    int conta() const { return int(m_valori.size()); }
    bool vuoto() const { return m_valori.isEmpty(); }

private:
    qsizetype trova(const QString &nome) const;
    QList<QPair<QString, QVariant>> m_valori;
};

// A colour property: a number holding an RGB value with red in the low byte
// (255 is red, 65280 green, 16711680 blue), kept as a double and rounded to a
// whole number when painted. A value that is not a colour (negative, beyond
// 16777215, not a number) paints as the given default.
QColor ColoreProprieta(double valore, double predefinito);

// The base of reusable controls. Sizes on the host are in pixels; the layout
// passes of the controls work in twips, 15 to a pixel.
class ControlloUtente : public QWidget {
    Q_OBJECT
public:
    static constexpr int TwipsPerPixel = 15;
    static int twips(int pixel) { return pixel * TwipsPerPixel; }
    static int pixel(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

    // Loading with the host's design data (what the host stored for this
    // instance; an empty store gives every default).
    void CaricaProprieta(const DatiProgetto &dati);
    // Saving: the design data of this instance as it stands.
    DatiProgetto SalvaProprieta() const;
    // A fresh placement on a host: the defaults through the setters.
    void InizializzaProprieta();

    // Which properties were set since the design data was last loaded.
    bool ProprietaCambiata(const QString &nome) const;
    QStringList proprietaCambiate() const;

signals:
    // A setter ran: the property's value is to be kept in the design data.
    void ProprietaModificata(const QString &nome);

protected:
    explicit ControlloUtente(QWidget *parent = nullptr);

    // Marks a property as changed and sends the notice.
    void PropertyChanged(const QString &nome);

    virtual void UserControl_InitProperties() = 0;
    virtual void UserControl_ReadProperties(const DatiProgetto &PropBag) = 0;
    virtual void UserControl_WriteProperties(DatiProgetto &PropBag) const = 0;
    // The layout pass: run on every change of size and by the setters. It
    // ends with impaginazioneFatta().
    virtual void UserControl_Resize() = 0;
    // Records the size just laid out: a resize event that brings no new size
    // (such as the one a hidden control gets when first shown) runs no pass.
    void impaginazioneFatta() { m_dimensioneImpaginata = size(); }

    void resizeEvent(QResizeEvent *e) override;

private:
    QStringList m_cambiate;
    QSize m_dimensioneImpaginata{-1, -1};
};
