/*
 * Provides a printer system for tests, built from a list of described printers. `apri` hands out a
 * `StampanteAppesa` that keeps only the printer's name and a reference to the system. Each call
 * looks the printer up again, so later edits to `elenco` take effect on open printers. Successful
 * prints are appended to `lavori`.
 */
#include "tests/printing/test_dialogo_stampa_finto.h"

namespace {

// The system must outlive this object. If the printer is removed from `elenco` after opening,
// `unisci` returns false and `stampa` returns `NonAvviato`.
class StampanteAppesa : public StampanteAperta {
public:
    StampanteAppesa(SistemaFinto &s, const QString &nome) : m_sistema(s), m_nome(nome) {}

    QString nome() const override { return m_nome; }

    bool unisci(ImpostazioniStampa &imp) override
    {
        const StampanteFinta *f = m_sistema.trova(m_nome);
        if (!f)
            return false;
        // The paper is kept only if it is valid and equivalent to one of the printer's papers;
        // otherwise it becomes the printer's default. Any orientation other than 1 or 2 becomes 1.
        bool nota = false;
        for (const QPageSize &c : f->carte)
            if (imp.pagina.isValid() && c.isEquivalentTo(imp.pagina))
                nota = true;
        if (!nota)
            imp.pagina = f->cartaPredefinita;
        if (imp.orientamento != 1 && imp.orientamento != 2)
            imp.orientamento = 1;
        return true;
    }

    bool pagina(const ImpostazioniStampa &imp, QSizeF &foglioMm, QMarginsF &marginiMm) override
    {
        const StampanteFinta *f = m_sistema.trova(m_nome);
        if (!f || !f->paginaLeggibile) {
            foglioMm = {};
            return false;
        }
        // Works on a copy, so the caller's settings are unchanged. For example, A4 with
        // orientation 2 gives 297 x 210 mm.
        ImpostazioniStampa u = imp;
        unisci(u);
        QSizeF s = u.pagina.size(QPageSize::Millimeter);
        if (u.orientamento == 2)
            s.transpose();
        foglioMm = s;
        marginiMm = f->margini;
        return true;
    }

    bool monocromatica() const override
    {
        const StampanteFinta *f = m_sistema.trova(m_nome);
        return f && f->monocromatica;
    }

    bool mostraProprieta(QWidget *, ImpostazioniStampa &imp) override
    {
        // Counted even when no callback is set, which then reads as Cancel.
        ++m_sistema.dialoghiProprieta;
        return m_sistema.proprieta && m_sistema.proprieta(imp);
    }

    EsitoStampa stampa(const ImpostazioniStampa &imp, const QString &documento, const QImage &immagine,
                       const QRectF &rettangoloMm) override
    {
        const StampanteFinta *f = m_sistema.trova(m_nome);
        if (!f)
            return EsitoStampa::NonAvviato;
        // Only `Stampato` jobs are recorded; any other outcome is returned unrecorded.
        if (f->esito == EsitoStampa::Stampato)
            m_sistema.lavori.append({m_nome, documento, imp, immagine.size(), rettangoloMm});
        return f->esito;
    }

private:
    SistemaFinto &m_sistema;
    QString m_nome;
};

} // namespace

QStringList SistemaFinto::stampanti() const
{
    QStringList r;
    for (const StampanteFinta &s : elenco)
        r << s.nome;
    return r;
}

// On duplicate names the first match wins. The pointer is into `elenco` and is invalidated if that
// list is changed.
StampanteFinta *SistemaFinto::trova(const QString &nome)
{
    for (StampanteFinta &s : elenco)
        if (s.nome == nome)
            return &s;
    return nullptr;
}

std::unique_ptr<StampanteAperta> SistemaFinto::apri(const QString &nome)
{
    const StampanteFinta *f = trova(nome);
    if (!f || !f->apribile)
        return nullptr;
    return std::make_unique<StampanteAppesa>(*this, nome);
}
