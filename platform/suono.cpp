#include "platform/suono.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtEndian>

#include <pulse/pulseaudio.h>

#include <atomic>
#include <cstring>
#include <deque>
#include <memory>

// Why the sound server's own library and not Qt Multimedia: Qt 6.4 kept one
// stream per sound effect and, each time the effect was played again, asked
// PulseAudio for the buffer it had been granted the time before. With latency
// adjustment on, the server grants a smaller buffer for the same request, so
// the buffer shrank play after play (about a quarter each time) until it was
// smaller than the 20 ms Qt writes at a time, and from then on Qt wrote
// nothing: every sound of that effect was silent for the rest of the run.
// Qt also fed the stream 20 ms at a time from the user-interface thread, so a
// busy window starved it. Here every sound is its own stream, written whole
// as soon as the server accepts it: once handed over, it plays by itself.

namespace {

// ---------------------------------------------------------------- WAV files

quint16 Le16(const char *p) { return qFromLittleEndian<quint16>(p); }
quint32 Le32(const char *p) { return qFromLittleEndian<quint32>(p); }

// The tail shared by the "extensible" sub-format identifiers of PCM, float,
// A-law and mu-law (the first two bytes are the format's code).
constexpr char CodaGuidWav[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";

std::optional<FormatoCampioni> Formato(quint16 codice, quint16 bit)
{
    switch (codice) {
    case 1: // integer PCM
        switch (bit) {
        case 8: return FormatoCampioni::U8;
        case 16: return FormatoCampioni::S16LE;
        case 24: return FormatoCampioni::S24LE;
        case 32: return FormatoCampioni::S32LE;
        default: return std::nullopt;
        }
    case 3: return bit == 32 ? std::optional(FormatoCampioni::Float32LE) : std::nullopt;
    case 6: return bit == 8 ? std::optional(FormatoCampioni::ALaw) : std::nullopt;
    case 7: return bit == 8 ? std::optional(FormatoCampioni::MuLaw) : std::nullopt;
    default: return std::nullopt;
    }
}

pa_sample_format_t FormatoPulse(FormatoCampioni f)
{
    switch (f) {
    case FormatoCampioni::U8: return PA_SAMPLE_U8;
    case FormatoCampioni::S16LE: return PA_SAMPLE_S16LE;
    case FormatoCampioni::S24LE: return PA_SAMPLE_S24LE;
    case FormatoCampioni::S32LE: return PA_SAMPLE_S32LE;
    case FormatoCampioni::Float32LE: return PA_SAMPLE_FLOAT32LE;
    case FormatoCampioni::ALaw: return PA_SAMPLE_ALAW;
    case FormatoCampioni::MuLaw: return PA_SAMPLE_ULAW;
    }
    return PA_SAMPLE_INVALID;
}

} // namespace

std::optional<SuonoWav> LeggiWav(const QByteArray &file)
{
    const char *b = file.constData();
    const qint64 n = file.size();
    if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::optional<QByteArrayView> fmt, dati;
    // Chunks: a four-letter name, a 32-bit length, the content, a pad byte
    // after an odd length. A length past the end of the file is cut to it.
    for (qint64 pos = 12; pos + 8 <= n;) {
        const QByteArrayView nome(b + pos, 4);
        const qint64 lunghezza = Le32(b + pos + 4);
        const qint64 inizio = pos + 8;
        const QByteArrayView contenuto(b + inizio, qMin(lunghezza, n - inizio));
        if (nome == "fmt " && !fmt)
            fmt = contenuto;
        else if (nome == "data" && !dati)
            dati = contenuto;
        pos = inizio + lunghezza + (lunghezza & 1);
    }
    if (!fmt || !dati || fmt->size() < 16)
        return std::nullopt;
    const char *f = fmt->data();
    quint16 codice = Le16(f);
    const quint16 canali = Le16(f + 2);
    const quint32 frequenza = Le32(f + 4);
    const quint16 allineamento = Le16(f + 12);
    const quint16 bit = Le16(f + 14);
    if (codice == 0xFFFE) {
        if (fmt->size() < 40 || std::memcmp(f + 26, CodaGuidWav, 14) != 0)
            return std::nullopt;
        codice = Le16(f + 24);
    }
    const auto formato = Formato(codice, bit);
    if (!formato || canali < 1 || canali > PA_CHANNELS_MAX || frequenza < 1 || frequenza > PA_RATE_MAX)
        return std::nullopt;
    if (allineamento != canali * (bit / 8))
        return std::nullopt;
    const qint64 fotogrammi = dati->size() / allineamento;
    if (fotogrammi == 0)
        return std::nullopt;
    SuonoWav s;
    s.formato = *formato;
    s.frequenza = int(frequenza);
    s.canali = canali;
    s.campioni = QByteArray(dati->data(), fotogrammi * allineamento);
    return s;
}

namespace {

// A sound ready for the server: read once, shared by every play of it.
struct Suono {
    pa_sample_spec spec{};
    pa_channel_map mappa{};
    QByteArray campioni;
    QByteArray nome;
};

// -------------------------------------------------------- the files read

struct FileSuono {
    qint64 dimensione = 0;
    QDateTime modifica;
    std::shared_ptr<const Suono> suono;
};

// User-interface thread only.
QHash<QString, FileSuono> &FileLetti()
{
    static QHash<QString, FileSuono> f;
    return f;
}

std::shared_ptr<const Suono> SuonoDelFile(const QString &percorso)
{
    const QFileInfo info(percorso);
    const QString chiave = info.absoluteFilePath();
    if (!info.isFile() || !info.isReadable() || info.size() > DimensioneMassimaWav) {
        FileLetti().remove(chiave);
        return nullptr;
    }
    const auto trovato = FileLetti().constFind(chiave);
    if (trovato != FileLetti().cend() && trovato->dimensione == info.size() &&
        trovato->modifica == info.lastModified())
        return trovato->suono;

    // New, or replaced since it was read.
    FileLetti().remove(chiave);
    QFile file(chiave);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const auto wav = LeggiWav(file.read(DimensioneMassimaWav));
    if (!wav)
        return nullptr;
    auto suono = std::make_shared<Suono>();
    suono->spec.format = FormatoPulse(wav->formato);
    suono->spec.rate = quint32(wav->frequenza);
    suono->spec.channels = quint8(wav->canali);
    if (!pa_sample_spec_valid(&suono->spec) ||
        pa_channel_map_init_extend(&suono->mappa, suono->spec.channels, PA_CHANNEL_MAP_WAVEEX) == nullptr)
        return nullptr;
    suono->campioni = wav->campioni;
    suono->nome = info.completeBaseName().toUtf8();
    FileLetti().insert(chiave, FileSuono{info.size(), info.lastModified(), suono});
    return suono;
}

// ------------------------------------------------------------- counters

// Every sound started ends once, either played to its end or cut short, so
// the sounds still going are the difference.
std::atomic<int> avviati{0}, finiti{0}, interrotti{0};

// ------------------------------------------------- the sound server link

// One connection to the server, driven by the library's own thread. Every
// PulseAudio call is made holding the loop's lock (its callbacks run holding
// it), and so is every change to the lists below. The user-interface thread
// only takes the lock for a few calls that do not wait for the server.
class ServizioSuono {
public:
    static ServizioSuono *Istanza();
    static void Chiudi();

    void Suona(std::shared_ptr<const Suono> suono);
    void Prepara();

private:
    struct Riproduzione {
        ServizioSuono *servizio = nullptr;
        pa_stream *flusso = nullptr;
        pa_operation *svuotamento = nullptr;
        std::shared_ptr<const Suono> suono;
    };
    struct InAttesa {
        std::shared_ptr<const Suono> suono;
        QElapsedTimer richiesta;
    };

    explicit ServizioSuono(pa_threaded_mainloop *ciclo) : ciclo(ciclo) {}
    ~ServizioSuono();

    bool connesso() const { return contesto != nullptr && pa_context_get_state(contesto) == PA_CONTEXT_READY; }
    void AssicuraContesto();
    void Avvia(std::shared_ptr<const Suono> suono);
    void Finisci(Riproduzione *r, bool finito);
    void AbbandonaContesto();

    static void StatoContesto(pa_context *c, void *dati);
    static void StatoFlusso(pa_stream *s, void *dati);
    static void Svuotato(pa_stream *s, int riuscito, void *dati);

    pa_threaded_mainloop *ciclo;
    pa_context *contesto = nullptr;
    QElapsedTimer tentativo; // since the last connection attempt began
    std::deque<std::unique_ptr<Riproduzione>> riproduzioni; // oldest first
    std::deque<InAttesa> inAttesa; // waiting for the connection

    static inline ServizioSuono *istanza = nullptr;
};

// A connection still not made after this long is given up and tried again.
constexpr qint64 AttesaConnessioneMs = 5000;
// With no server, a new attempt is made at most this often.
constexpr qint64 IntervalloTentativiMs = 1000;
// A sound asked for while connecting is dropped if the connection comes later
// than this: it would no longer go with its answer.
constexpr qint64 ValiditaInAttesaMs = 1000;

ServizioSuono *ServizioSuono::Istanza()
{
    if (istanza != nullptr)
        return istanza;
    if (QCoreApplication::instance() == nullptr)
        return nullptr;
    static bool registrato = false;
    if (!registrato) {
        // Closed while the application object still exists, before static
        // objects go away.
        qAddPostRoutine(&ServizioSuono::Chiudi);
        registrato = true;
    }
    pa_threaded_mainloop *ciclo = pa_threaded_mainloop_new();
    if (ciclo == nullptr)
        return nullptr;
    if (pa_threaded_mainloop_start(ciclo) < 0) {
        pa_threaded_mainloop_free(ciclo);
        return nullptr;
    }
    istanza = new ServizioSuono(ciclo);
    return istanza;
}

void ServizioSuono::Chiudi()
{
    delete istanza;
    istanza = nullptr;
}

ServizioSuono::~ServizioSuono()
{
    pa_threaded_mainloop_lock(ciclo);
    AbbandonaContesto();
    pa_threaded_mainloop_unlock(ciclo);
    pa_threaded_mainloop_stop(ciclo);
    pa_threaded_mainloop_free(ciclo);
}

void ServizioSuono::Suona(std::shared_ptr<const Suono> suono)
{
    pa_threaded_mainloop_lock(ciclo);
    ++avviati;
    AssicuraContesto();
    if (connesso()) {
        Avvia(std::move(suono));
    } else if (contesto != nullptr) {
        // Connecting: play it as soon as the server answers.
        if (inAttesa.size() >= size_t(SuoniContemporaneiMassimi)) {
            inAttesa.pop_front();
            ++interrotti;
        }
        InAttesa a{std::move(suono), {}};
        a.richiesta.start();
        inAttesa.push_back(std::move(a));
    } else {
        ++interrotti; // no server
    }
    pa_threaded_mainloop_unlock(ciclo);
}

void ServizioSuono::Prepara()
{
    pa_threaded_mainloop_lock(ciclo);
    AssicuraContesto();
    pa_threaded_mainloop_unlock(ciclo);
}

void ServizioSuono::AssicuraContesto()
{
    if (contesto != nullptr) {
        const pa_context_state_t stato = pa_context_get_state(contesto);
        if (stato == PA_CONTEXT_READY)
            return;
        const bool perso = !PA_CONTEXT_IS_GOOD(stato);
        if (!perso && tentativo.elapsed() < AttesaConnessioneMs)
            return; // still connecting
        if (perso && tentativo.elapsed() < IntervalloTentativiMs)
            return;
        AbbandonaContesto();
    } else if (tentativo.isValid() && tentativo.elapsed() < IntervalloTentativiMs) {
        return;
    }

    tentativo.start();
    pa_proplist *proprieta = pa_proplist_new();
    pa_proplist_sets(proprieta, PA_PROP_APPLICATION_NAME, "Contarello");
    pa_proplist_sets(proprieta, PA_PROP_APPLICATION_ID, "contarello");
    contesto = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(ciclo), "Contarello", proprieta);
    pa_proplist_free(proprieta);
    if (contesto == nullptr)
        return;
    pa_context_set_state_callback(contesto, &ServizioSuono::StatoContesto, this);
    if (pa_context_connect(contesto, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        pa_context_set_state_callback(contesto, nullptr, nullptr);
        pa_context_unref(contesto);
        contesto = nullptr;
    }
}

void ServizioSuono::AbbandonaContesto()
{
    while (!riproduzioni.empty())
        Finisci(riproduzioni.front().get(), false);
    interrotti += int(inAttesa.size());
    inAttesa.clear();
    if (contesto != nullptr) {
        pa_context_set_state_callback(contesto, nullptr, nullptr);
        pa_context_disconnect(contesto);
        pa_context_unref(contesto);
        contesto = nullptr;
    }
}

void ServizioSuono::Avvia(std::shared_ptr<const Suono> suono)
{
    while (riproduzioni.size() >= size_t(SuoniContemporaneiMassimi))
        Finisci(riproduzioni.front().get(), false);

    pa_proplist *proprieta = pa_proplist_new();
    pa_proplist_sets(proprieta, PA_PROP_MEDIA_ROLE, "event");
    pa_proplist_sets(proprieta, PA_PROP_MEDIA_NAME, suono->nome.constData());
    pa_stream *flusso = pa_stream_new_with_proplist(contesto, suono->nome.constData(), &suono->spec,
                                                    &suono->mappa, proprieta);
    pa_proplist_free(proprieta);
    if (flusso == nullptr) {
        ++interrotti;
        return;
    }
    // The whole sound goes into the server's buffer, and playback starts once
    // it is all there.
    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = uint32_t(suono->campioni.size());
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);

    auto r = std::make_unique<Riproduzione>();
    r->servizio = this;
    r->flusso = flusso;
    r->suono = std::move(suono);
    pa_stream_set_state_callback(flusso, &ServizioSuono::StatoFlusso, r.get());
    if (pa_stream_connect_playback(flusso, nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
        pa_stream_set_state_callback(flusso, nullptr, nullptr);
        pa_stream_unref(flusso);
        ++interrotti;
        return;
    }
    riproduzioni.push_back(std::move(r));
}

void ServizioSuono::Finisci(Riproduzione *r, bool finito)
{
    const auto it = std::find_if(riproduzioni.begin(), riproduzioni.end(),
                                 [r](const auto &p) { return p.get() == r; });
    if (it == riproduzioni.end())
        return;
    if (r->svuotamento != nullptr) {
        // Its callback must not come for a play that no longer exists.
        pa_operation_cancel(r->svuotamento);
        pa_operation_unref(r->svuotamento);
    }
    pa_stream_set_state_callback(r->flusso, nullptr, nullptr);
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(r->flusso)))
        pa_stream_disconnect(r->flusso);
    pa_stream_unref(r->flusso);
    riproduzioni.erase(it);
    ++(finito ? finiti : interrotti);
}

void ServizioSuono::StatoContesto(pa_context *c, void *dati)
{
    auto *s = static_cast<ServizioSuono *>(dati);
    switch (pa_context_get_state(c)) {
    case PA_CONTEXT_READY:
        while (!s->inAttesa.empty()) {
            InAttesa a = std::move(s->inAttesa.front());
            s->inAttesa.pop_front();
            if (a.richiesta.elapsed() <= ValiditaInAttesaMs)
                s->Avvia(std::move(a.suono));
            else
                ++interrotti;
        }
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // The server went away (or never answered): its streams are gone
        // with it; the next sound connects again.
        while (!s->riproduzioni.empty())
            s->Finisci(s->riproduzioni.front().get(), false);
        interrotti += int(s->inAttesa.size());
        s->inAttesa.clear();
        break;
    default:
        break;
    }
}

void ServizioSuono::StatoFlusso(pa_stream *flusso, void *dati)
{
    auto *r = static_cast<Riproduzione *>(dati);
    switch (pa_stream_get_state(flusso)) {
    case PA_STREAM_READY: {
        const QByteArray &campioni = r->suono->campioni;
        if (pa_stream_write(flusso, campioni.constData(), size_t(campioni.size()), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            r->servizio->Finisci(r, false);
            return;
        }
        // Drained: the server has played the last sample.
        r->svuotamento = pa_stream_drain(flusso, &ServizioSuono::Svuotato, r);
        if (r->svuotamento == nullptr)
            r->servizio->Finisci(r, false);
        break;
    }
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        r->servizio->Finisci(r, false);
        break;
    default:
        break;
    }
}

void ServizioSuono::Svuotato(pa_stream *, int riuscito, void *dati)
{
    auto *r = static_cast<Riproduzione *>(dati);
    pa_operation_unref(r->svuotamento);
    r->svuotamento = nullptr;
    r->servizio->Finisci(r, riuscito != 0);
}

} // namespace

void SuonaFileWav(const QString &percorso)
{
    if (QCoreApplication::instance() == nullptr)
        return;
    auto suono = SuonoDelFile(percorso);
    if (suono == nullptr)
        return;
    if (ServizioSuono *s = ServizioSuono::Istanza())
        s->Suona(std::move(suono));
}

void PreparaFileWav(const QString &percorso)
{
    if (QCoreApplication::instance() == nullptr || SuonoDelFile(percorso) == nullptr)
        return;
    if (ServizioSuono *s = ServizioSuono::Istanza())
        s->Prepara();
}

int FileWavCaricati() { return int(FileLetti().size()); }

int SuoniInCorso() { return avviati - finiti - interrotti; }

ContatoriSuoni ContaSuoni() { return {avviati, finiti, interrotti}; }

void ChiudiServizioSuono() { ServizioSuono::Chiudi(); }
