// The catalogue's products and their German descriptions.
#include "CatalogueProducts.h"

QString makerWebsite()
{
    return QStringLiteral("www.kerv-software.de");
}

CatalogueProduct featuredProduct()
{
    return {
        QStringLiteral("Orelode 1.52"),
        QStringLiteral("Denkspiel für schnelle Goldgräber"),
        QStringLiteral(
            "Ein Feld aus 32 mal 10 Steinen, und von links schiebt sich alle sieben Sekunden eine "
            "neue Spalte hinein. Klicken Sie Gruppen von zwei oder mehr gleichen Steinen an, damit "
            "sie verschwinden und die Steine darüber nachrutschen. Nur Gold bringt Punkte, und zwar "
            "umso mehr, je größer der Block ist: Wer große Goldadern wachsen lässt, statt sie sofort "
            "abzubauen, vervielfacht seinen Punktestand. Aber Vorsicht: Ist keine Spalte mehr frei, "
            "ist das Spiel vorbei."),
        {
            QStringLiteral("Stufen mit wachsender Spaltenzahl, Auszahlung freier Spalten und Zeitbonus"),
            QStringLiteral("Spielart „Auf Leben und Tod“: eine einzige Stufe mit 888 Spalten"),
            QStringLiteral("Bonus-Symbole: Goldklumpen-Regen und Verwandlung einer Steinmenge in Gold"),
            QStringLiteral("Bestenliste der zehn Besten und Internet-Bestenliste"),
            QStringLiteral("Spielstände speichern und laden, Pause und Bosstaste"),
            QStringLiteral("Deutsch und Englisch, mit Klängen und Hintergrundfarben nach Wahl"),
        },
        QStringLiteral("board"),
    };
}

QList<CatalogueProduct> otherProducts()
{
    return {
        {
            QStringLiteral("Funkelfeld"),
            QStringLiteral("Lichterspiel zum Knobeln"),
            QStringLiteral(
                "Auf einem Raster aus Laternen schaltet jeder Klick eine Laterne und ihre vier Nachbarn "
                "um. Bringen Sie in jeder der 120 Aufgaben alle Lichter zum Leuchten, mit möglichst "
                "wenigen Zügen. Ein Zugzähler und eine Rückgängig-Funktion helfen beim Tüfteln."),
            {
                QStringLiteral("120 Aufgaben in sechs Schwierigkeitsstufen"),
                QStringLiteral("Eigene Aufgaben entwerfen und weitergeben"),
            },
            QStringLiteral("lights"),
        },
        {
            QStringLiteral("Zettelwirt"),
            QStringLiteral("Notizzettel für den Bildschirm"),
            QStringLiteral(
                "Kleine farbige Zettel, die auf dem Bildschirm kleben bleiben, wo Sie sie hinlegen. "
                "Zettelwirt merkt sich jeden Zettel beim Beenden, erinnert auf Wunsch zu einer Uhrzeit "
                "und findet jede Notiz über die Suche wieder."),
            {
                QStringLiteral("Erinnerungen mit Uhrzeit und Klang"),
                QStringLiteral("Suche über alle Zettel, Export als Textdatei"),
            },
            QStringLiteral("notes"),
        },
        {
            QStringLiteral("Taktwerk"),
            QStringLiteral("Pausen-Uhr für die Arbeit am Rechner"),
            QStringLiteral(
                "Taktwerk teilt den Arbeitstag in Abschnitte und meldet sich, wenn es Zeit für eine "
                "kurze Pause ist. Ein schmales Fenster zeigt die verbleibende Zeit; die Statistik am "
                "Abend verrät, wie viele Pausen Sie sich wirklich gegönnt haben."),
            {
                QStringLiteral("Frei einstellbare Arbeits- und Pausenzeiten"),
                QStringLiteral("Wochenstatistik als Balkendiagramm"),
            },
            QStringLiteral("clock"),
        },
    };
}
