<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BannerSlot</name>
    <message>
        <location filename="../qml/BannerSlot.qml" line="17"/>
        <source>Advertisement</source>
        <translation>Publicité</translation>
    </message>
    <message>
        <location filename="../qml/BannerSlot.qml" line="51"/>
        <source>Test ad</source>
        <translation>Annonce test</translation>
    </message>
    <message>
        <location filename="../qml/BannerSlot.qml" line="63"/>
        <source>Sample banner, nothing is fetched</source>
        <translation>Bannière d’exemple, rien n’est chargé</translation>
    </message>
</context>
<context>
    <name>CardControls</name>
    <message>
        <location filename="../qml/CardControls.qml" line="60"/>
        <source>Previous result</source>
        <translation>Résultat précédent</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="68"/>
        <source>Next result</source>
        <translation>Résultat suivant</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="76"/>
        <source>Copy the result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="110"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="149"/>
        <source>Could not copy</source>
        <translation>Copie impossible</translation>
    </message>
</context>
<context>
    <name>CategoryTabs</name>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="103"/>
        <source>Character</source>
        <translation>Personnage</translation>
    </message>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="112"/>
        <source>Magic item</source>
        <translation>Objet magique</translation>
    </message>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="121"/>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
</context>
<context>
    <name>FlagButton</name>
    <message>
        <location filename="../qml/FlagButton.qml" line="13"/>
        <source>Language: English. Switch to French</source>
        <translation>Langue&#xa0;: français. Passer en anglais</translation>
    </message>
</context>
<context>
    <name>GenerateButton</name>
    <message>
        <location filename="../qml/GenerateButton.qml" line="15"/>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <location filename="../qml/GenerateButton.qml" line="29"/>
        <source>Draws a new result for the open tab</source>
        <translation>Tire un nouveau résultat pour l’onglet ouvert</translation>
    </message>
</context>
<context>
    <name>NpcPanel</name>
    <message>
        <location filename="../qml/NpcPanel.qml" line="31"/>
        <source>Character</source>
        <translation>Personnage</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="51"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="58"/>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="71"/>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="84"/>
        <source>How</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="97"/>
        <source>Particularity</source>
        <translation>Particularité</translation>
    </message>
</context>
<context>
    <name>RedrawTap</name>
    <message>
        <location filename="../qml/RedrawTap.qml" line="15"/>
        <source>Redraw the name</source>
        <translation>Tirer un autre nom</translation>
    </message>
    <message>
        <location filename="../qml/RedrawTap.qml" line="16"/>
        <source>Redraw the alignment</source>
        <translation>Tirer un autre alignement</translation>
    </message>
    <message>
        <location filename="../qml/RedrawTap.qml" line="17"/>
        <source>Redraw the goal</source>
        <translation>Tirer un autre objectif</translation>
    </message>
    <message>
        <location filename="../qml/RedrawTap.qml" line="18"/>
        <source>Redraw the means</source>
        <translation>Tirer un autre moyen</translation>
    </message>
    <message>
        <location filename="../qml/RedrawTap.qml" line="19"/>
        <source>Redraw the particularity</source>
        <translation>Tirer une autre particularité</translation>
    </message>
    <message>
        <location filename="../qml/RedrawTap.qml" line="20"/>
        <source>Redraw the magic item</source>
        <translation>Tirer un autre objet magique</translation>
    </message>
    <message>
        <location filename="../qml/RedrawTap.qml" line="21"/>
        <source>Redraw the place</source>
        <translation>Tirer un autre lieu</translation>
    </message>
</context>
<context>
    <name>ResultCard</name>
    <message>
        <location filename="../qml/ResultCard.qml" line="65"/>
        <source>Magic item</source>
        <translation>Objet magique</translation>
    </message>
    <message>
        <location filename="../qml/ResultCard.qml" line="77"/>
        <source>Place to visit</source>
        <translation>Lieu à visiter</translation>
    </message>
</context>
<context>
    <name>ThemeButtons</name>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="28"/>
        <source>%1, chosen</source>
        <translation>%1, choisi</translation>
    </message>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="63"/>
        <source>Red theme</source>
        <translation>Thème rouge</translation>
    </message>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="70"/>
        <source>Blue theme</source>
        <translation>Thème bleu</translation>
    </message>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="77"/>
        <source>Green theme</source>
        <translation>Thème vert</translation>
    </message>
</context>
</TS>
