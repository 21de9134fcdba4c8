<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BannerSlot</name>
    <message>
        <location filename="../qml/BannerSlot.qml" line="18"/>
        <source>Advertisement</source>
        <translation>Publicité</translation>
    </message>
    <message>
        <location filename="../qml/BannerSlot.qml" line="52"/>
        <source>Test ad</source>
        <translation>Annonce test</translation>
    </message>
    <message>
        <location filename="../qml/BannerSlot.qml" line="62"/>
        <source>Sample banner, nothing is fetched</source>
        <translation>Bannière d’exemple, rien n’est chargé</translation>
    </message>
</context>
<context>
    <name>CategoryTabs</name>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="30"/>
        <source>Character</source>
        <translation>Personnage</translation>
    </message>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="37"/>
        <source>Magic item</source>
        <translation>Objet magique</translation>
    </message>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="44"/>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
</context>
<context>
    <name>FlagButton</name>
    <message>
        <location filename="../qml/FlagButton.qml" line="13"/>
        <source>Language: English. Switch to French</source>
        <translation>Langue : français. Passer en anglais</translation>
    </message>
</context>
<context>
    <name>GenerateButton</name>
    <message>
        <location filename="../qml/GenerateButton.qml" line="10"/>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <location filename="../qml/GenerateButton.qml" line="23"/>
        <source>Draws a new result for the open tab</source>
        <translation>Tire un nouveau résultat pour l’onglet ouvert</translation>
    </message>
</context>
<context>
    <name>NpcPanel</name>
    <message>
        <location filename="../qml/NpcPanel.qml" line="20"/>
        <source>Character</source>
        <translation>Personnage</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="37"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="44"/>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="54"/>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="64"/>
        <source>How</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="74"/>
        <source>Particularity</source>
        <translation>Particularité</translation>
    </message>
</context>
<context>
    <name>ResultCard</name>
    <message>
        <location filename="../qml/ResultCard.qml" line="41"/>
        <source>Magic item</source>
        <translation>Objet magique</translation>
    </message>
    <message>
        <location filename="../qml/ResultCard.qml" line="48"/>
        <source>Place to visit</source>
        <translation>Lieu à visiter</translation>
    </message>
</context>
<context>
    <name>ThemeButtons</name>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="40"/>
        <source>Red theme</source>
        <translation>Thème rouge</translation>
    </message>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="47"/>
        <source>Blue theme</source>
        <translation>Thème bleu</translation>
    </message>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="54"/>
        <source>Green theme</source>
        <translation>Thème vert</translation>
    </message>
</context>
</TS>
