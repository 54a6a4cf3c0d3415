// What the product catalogue says: the maker's products with their descriptions (German).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct CatalogueProduct {
    QString name;
    QString kind;         // one line under the name: what sort of product it is
    QString description;  // a paragraph
    QStringList features; // short points, shown as a list
    QString emblem;       // which small emblem the catalogue draws beside it
};

// The maker's web address, printed on every page.
QString makerWebsite();

// The featured game, shown on a page of its own.
CatalogueProduct featuredProduct();

// The other products, shown together on one page.
QList<CatalogueProduct> otherProducts();
