<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="sk">
<context>
    <name>Application</name>
    <message>
        <source>Neznáma chyba</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassResult</name>
    <message>
        <source>Súbor bol upravený mimo programu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záznam testu chýba alebo sa nedá prečítať.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konštrukcia v súbore nie je platná.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrolný súčet nesedí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záznam krokov nie je taký, aký program zapisuje, alebo nesúhlasí s konštrukciou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uvedené súčty nesúhlasia so záznamom krokov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záznam o dokončení nesúhlasí s rezom v súbore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Úloha nie je úlohou tohto žiaka v teste.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassResultSummary</name>
    <message>
        <source>Výsledok testu sa nedá overiť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výsledok testu sa nedá overiť: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – test „%2“: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassResults</name>
    <message>
        <source>nie je to výsledok testu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor testu pre triedu sa nenašiel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zadanie iného testu („%1“)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>výsledok testu, ktorého súbor sa nenašiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>výsledok iného testu („%1“)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priečinok „%1“ sa nedá prečítať.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassTest</name>
    <message>
        <source>údaj testu „%1“ má nesprávnu hodnotu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie je to súbor testu pre triedu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassTestDialog</name>
    <message>
        <source>Test pre triedu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet rôznych úloh:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnaké semienko a voľby dajú rovnaké úlohy; žiak dostane úlohu podľa semienka a svojho mena.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnaká úloha pre všetkých</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť test pre triedu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testy pre triedu (*.tovmar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typy %1 sa na zvolených telesách nedajú zadať: test ich vynechá.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadajte súbor, do ktorého sa test uloží.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ %1 sa na zvolených telesách nedá zadať: test ho vynechá.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Vypíše tohto pomocníka a skončí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vypíše verziu programu a skončí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Načíta jedenásť textov inštrukcií ako pri spustení (aktuálny priečinok, priečinok programu, ../share/tovmar vedľa neho), chýbajúce vypíše na chybový výstup a skončí: 0, keď sa našli všetky, inak 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teleso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazyk programu: sk (slovenčina), cs (čeština) alebo en (angličtina); zapamätá sa (inak naposledy zvolený, alebo podľa prostredia).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jazyk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Začne v režime testu: „Poraď“ a „Urob celý“ sú vypnuté, počíta sa čas, odmietnuté a vrátené označenia a kroky, výsledok sa uloží so súborom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nezobrazí okno: zapíše pracovný list s úlohami (a výsledkami) do tohto súboru PDF a skončí: 0, keď sa zapísal, 1, keď sa nedá zapísať, 2 pri chybnej voľbe. Telesá volí --solid, aj viackrát (inak kocka).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>súbor.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet úloh pracovného listu, 1 až %1 (inak 12).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semienko pracovného listu, 0 až %1: rovnaké semienko a voľby dajú rovnaký list (inak náhodné; list ho uvádza v päte).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>číslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typy úloh pracovného listu, čísla 1 až 4 oddelené čiarkou, ako ich uvádzajú Možnosti (inak 1,2,3,4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>typy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pracovný list bez strán s výsledkami.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>súbor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložená konštrukcia (.tovmar), ktorá sa otvorí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Použitie: %1 [voľby] [%2]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tovmar kocky – vyučovací program na konštrukciu rezov telies.

Voľby:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Argumenty:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
Skúste „%1 --help“.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neznáma voľba „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neznáme voľby: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľba „%1“ nemá hodnotu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľba „--solid“ chce názov telesa: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľba „%1“ chce hodnotu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľba „--%1“ patrí k voľbe „--worksheet“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľba „--worksheet“ chce názov súboru PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľba „--tasks“ chce počet úloh od 1 do %1, nie „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľba „--seed“ chce celé číslo od 0 do %1, nie „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľba „--kinds“ chce čísla typov 1 až 4 oddelené čiarkou, nie „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>otvoriť sa dá len jeden súbor, nie %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neznáme teleso „%1“, možné sú: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: typ úlohy %2 sa na zvolených telesách nedá zadať, list ho vynechal.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: pracovný list sa nedá uložiť do „%2“: %3.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: text inštrukcií sa nenašiel: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: text inštrukcií sa nedá prečítať: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: prehľadané priečinky: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pohľad pre tento beh: school (školský, voľné rovnobežné premietanie) alebo turned (otočený); inak naposledy zvolený.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pohľad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neznámy pohľad „%1“, možné sú: school, turned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Začne na tomto telese namiesto naposledy zvoleného: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nezobrazí okno: zapíše test pre triedu do tohto súboru (.tovmar), ktorý žiaci otvoria; úlohy vyberá ako pracovný list (--solid, --tasks, --seed, --kinds), každý žiak dostane jednu podľa semienka a svojho mena. Skončí: 0, keď sa zapísal, 1, keď sa nedá zapísať, 2 pri chybnej voľbe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>súbor.tovmar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test pre triedu, v ktorom všetci žiaci dostanú tú istú úlohu (vybranú semienkom).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nezobrazí okno: výsledky testu pre triedu v tomto priečinku (aj súbor testu) zapíše ako tabuľku do súboru, ktorý určuje --csv. Skončí: 0, keď sa zapísala, 1, keď sa priečinok nedá prečítať, 2 pri chybnej voľbe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>priečinok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor CSV (UTF-8, oddeľovač „;“), do ktorého --results zapíše tabuľku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>súbor.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľby „--%1“ a „--%2“ sa nedajú spojiť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s voľbou „--%1“ sa súbor „%2“ neotvára.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľba „--same-task“ patrí k voľbe „--class-test“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľba „--csv“ patrí k voľbe „--results“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľba „--results“ chce priečinok s výsledkami.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľba „--results“ chce aj voľbu „--csv“ so súborom, do ktorého sa tabuľka zapíše.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: typ úlohy %2 sa na zvolených telesách nedá zadať, test ho vynechal.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: test sa nedá uložiť do „%2“: %3.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: súbor „%2“ sa do tabuľky nezaradil: %3.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: tabuľka sa nedá uložiť do „%2“: %3.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľba „--%1“ patrí k voľbe „--worksheet“ alebo „--class-test“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voľba „--class-test“ chce názov súboru testu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neznámy jazyk „%1“, možné sú: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConstructionCheck</name>
    <message>
        <source>úloha nemá tri zadané body, a predsa obsahuje konštrukciu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zadaný bod %1 nie je na hrane telesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bod rezu %1 nie je na hrane telesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zadaný bod %1 neleží na svojej hrane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bod rezu %1 neleží na svojej hrane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tri zadané body ležia na jednej priamke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tri zadané body neurčujú rovinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bod rezu %1 neleží v rovine zadaných bodov</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConstructionJson</name>
    <message>
        <source>chýba údaj „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>údaj „%1“ má nesprávnu hodnotu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nepodporovaná verzia formátu (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zadaný bod %1 nie je vo vrchole ani na hrane telesa</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConstructionRecord</name>
    <message>
        <source>rovnobežnosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>predĺžená hrana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rovnobežka s hranou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rovina dvoch hrán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>priesečnica rovín stien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pomocná rovina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %1 ∈ %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %1 ∥ %2, %3 ∈ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pomocná rovina %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Priamka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spojiť 2 body priamkou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnobežka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rysovať rovnobežku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označ rez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označiť body a úsečky rezu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otočiť okolo osi %1 proti smeru hodinových ručičiek (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otočiť okolo osi %1 v smere hodinových ručičiek (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zväčšiť obrázok (+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmenšiť obrázok (−)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Základná veľkosť, otočenie a posunutie (Home)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poraď</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počítač urobí ďalší krok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urob celý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počítač nakreslí celé riešenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počítač zadá body roviny sám</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CuboidDialog</name>
    <message>
        <source>Kváder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dĺžky hrán kvádra ABCDEFGH:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dĺžka musí byť od %L1 do %L2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomSolidJson</name>
    <message>
        <source>počet názvov vrcholov je %1, má byť %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>názov vrcholu „%1“ nie je veľké písmeno, prípadne s jednou alebo dvoma číslicami či čiarkami (A, A1, A&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dva vrcholy majú názov „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teleso má %1 vrcholov, môže mať najviac %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teleso má %1 stien, môže mať najviac %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teleso má %1 hrán, môže mať najviac %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Výsledok testu nie je uložený. Uložiť ho?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konštrukcia nie je uložená. Uložiť ju?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konštrukcia v súbore „%1“ sa zmenila. Uložiť zmeny?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Konštrukcie (*.tovmar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otvoriť konštrukciu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť konštrukciu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť len zadanie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>Kliknite bližšie k vrcholu alebo hrane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovina by prešla tesne vedľa vrcholu %1, no nie ním: na obrázku by sa nedalo rozlíšiť, či rez prechádza vrcholom. Zvoľte bod o kúsok ďalej.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Súbor „%1“ sa nedá otvoriť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá vytvoriť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá uložiť: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá otvoriť: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dokument PDF sa nedá vytvoriť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Prvá čiara ďalšieho kroku neleží v rovine žiadnej steny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prvá čiara ďalšieho kroku leží v rovine steny %1 (na obrázku zvýraznená).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pravidlo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak dva body rezu ležia na jednej hrane, celá hrana patrí rezu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dva body rezu v jednej stene sa spoja: ich spojnica je strana rezu v tej stene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dve rovnobežné roviny pretína tretia rovina v rovnobežných priamkach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priesečník priamky strany rezu a priamky hrany tej istej steny leží v rovine rezu aj v rovine susednej steny pri tejto hrane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dva spoločné body dvoch rovín určujú ich priesečnicu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovina rezu rovnobežná s hranou pretína rovinu susednej steny pri tejto hrane v priamke rovnobežnej s hranou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spojnica dvoch bodov na dvoch hranách so spoločným vrcholom leží v rovine týchto hrán.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovina vedená priamkou rovnobežnou s inou rovinou pretína túto rovinu v rovnobežke s tou priamkou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dve rôznobežné priamky jednej roviny sa pretínajú v bode, ktorý leží na oboch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dve rovnobežné priamky ležia v jednej rovine: pomocná rovina cez dva zadané body rovnobežná s bočnými hranami obsahuje aj ich priemety do podstavy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Každý bod priamky dvoch zadaných bodov leží v rovine rezu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomocná rovina vedená priamkou roviny rezu pretína rovinu steny v priamke; kde tá pretína priamku roviny rezu, leží bod roviny rezu v rovine steny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V stene %1 leží bod rezu %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V stene %1 ležia body rezu %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V stene %1 ešte nie je žiadny bod rezu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak tri body rezu, ktoré neležia na jednej priamke, ležia v jednej stene, rezom je celá stena.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bod roviny rezu, ktorý dala pomocná rovina, a zadaný bod ležia v rovine rezu aj v rovine s ďalšou hranou (v rovine steny alebo v druhej pomocnej rovine); ich spojnica je priesečnica týchto dvoch rovín a kde pretína tú hranu, leží bod rezu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tri roviny, ktoré sa po dvoch pretínajú v troch rôznych priamkach, sa pretínajú v jednom bode alebo v troch rovnobežných priamkach: tu rovina rezu a roviny dvoch stien bez spoločnej hrany.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnobežku so stranou rezu %1 v stene %2 vedieme bodom rezu %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnobežku s priamkou %1 v stene %2 vedieme bodom rezu %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strana rezu %1 je rovnobežná s hranou %2; rovnobežku s hranou %2 vedieme bodom rezu %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priamka %1 je rovnobežná s hranou %2; rovnobežku s hranou %2 vedieme bodom rezu %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predĺžime stranu rezu %1 a hranu %2 do ich priesečníka.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predĺžime priamku %1 a hranu %2 do ich priesečníka.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputModes</name>
    <message>
        <source>bod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tri body na priamke neurčujú rovinu!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nejaký alebo všetky musíte zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>označenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadané body roviny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prehrávanie postupu: krok %1 z %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Šípky, medzerník, PgUp a PgDn, Home a End: ďalší a predošlý krok. Esc alebo F5: koniec prehrávania.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstructionWindow</name>
    <message>
        <source>Inštrukcie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všeob. informácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podľa situácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť všeobecný popis ovládania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť pokyny pre momentálny stav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stlačiť po prečítaní správy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po prečítaní stlačte Zrušiť.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JsonReason</name>
    <message>
        <source>bez chyby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neukončený objekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za názvom chýba dvojbodka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neukončené pole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>medzi hodnotami chýba čiarka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neplatná hodnota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text sa končí uprostred čísla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neplatné číslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neplatný znak za spätnou lomkou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neplatné kódovanie UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neukončený reťazec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za čiarkou chýba objekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príliš hlboké vnorenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príliš veľký dokument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nadbytočné znaky na konci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neznáma chyba</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>„%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmazať všetko okrem %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poraď</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urob celý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všetky možnosti zadania sú vypnuté</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nemôžem zadať body, musíte ich zadať ručne, alebo zmeniť nastavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toto teleso nemá žiadnu zo zapnutých možností zadania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Má len: %1. Zadajte body ručne, alebo zmeňte nastavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Úlohu sa nepodarilo zadať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skúste „Zadanie“ znova, alebo zadajte body ručne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Súbor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otvoriť…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť ako…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť len zadanie…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportovať obrázok…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačiť…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pracovný list…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prehrať postup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ú&amp;pravy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Späť:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znova:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zobrazenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukazovať zdanlivé priesečníky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popisy vrcholov a bodov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neviditeľné hrany čiarkovane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyplniť rez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Teleso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Možnosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Školský pohľad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otočený pohľad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test pre triedu je uložený v súbore „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiaci ho otvoria príkazom Súbor → Otvoriť… a výsledok uložia vedľa neho.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test pre triedu…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výsledky triedy…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nápoveda</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mark</name>
    <message>
        <source>Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bod nie je bodom rezu: neleží v rovine %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bod nie je na hrane %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celá hrana %1 patrí rezu: označte iba jej konce %2 a %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tento bod je už označený.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body neležia v jednej stene, úsečku rezu medzi nimi nekreslíme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tieto dva body sú už spojené.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ďalší bod rezu sa už nedá zaznamenať. Spojte body, ktoré sú už označené.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Test pre triedu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test „%1“. Napíšte svoje meno a priezvisko: bude uložené vo výsledku testu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno a priezvisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Stačí spojiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stačí robiť rovnobežky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je nutné predlžovať hranu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadne 2 body nie sú v jednej stene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Možnosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadávať z nasledujúcich možností:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najľahšie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri tomto type úlohy je nutný zložitý postup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automaticky zadať body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadať body vždy pri novej kocke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrieť okno a použiť zmeny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrieť okno a ignorovať zmeny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadať body vždy pri novej úlohe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Rez telesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zápis zlyhal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body roviny rezu ešte nie sú zadané.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rez %1 rovinou %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadané body roviny rezu %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrázok SVG sa nedá vytvoriť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tlač sa nedá začať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tlač zlyhala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázok PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vektorový obrázok SVG (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strana A4 v PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportovať obrázok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1× (%2 × %3 bodov)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veľkosť obrázka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veľkosť obrázka PNG:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázok sa nedá vytlačiť: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>Čas (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iné súbory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dôvod</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>Priečinok s výsledkami testu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výsledky testu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konštrukcie (*.tovmar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť výsledky ako CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabuľka CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť výsledky ako PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výsledky triedy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbory, ktoré nie sú výsledkami tohto testu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priečinok…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbory…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dvojklik alebo Enter na riadku prehrá súbor žiaka.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsPdf</name>
    <message>
        <source>d. M. yyyy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsTable</name>
    <message>
        <source>áno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, typ %2 (úloha %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Úloha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotový</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kroky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odmietnuté označenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vrátené označenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukončený predčasne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upozornenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Test „%1“: %n výsledkov</source>
        <translation>
            <numerusform>Test „%1“: %n výsledok</numerusform>
            <numerusform>Test „%1“: %n výsledky</numerusform>
            <numerusform>Test „%1“: %n výsledkov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n iných súborov</source>
        <translation>
            <numerusform>%n iný súbor</numerusform>
            <numerusform>%n iné súbory</numerusform>
            <numerusform>%n iných súborov</numerusform>
        </translation>
    </message>
    <message>
        <source>Test bol ukončený predčasne. Čas: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>Bod %1 leží mimo obrázka, preto som obrázok zmenšil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body %1 ležia mimo obrázka, preto som obrázok zmenšil.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SectionWords</name>
    <message>
        <source>trojuholník</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>štvoruholník</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>päťuholník</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>šesťuholník</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sedemuholník</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>osemuholník</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-uholník</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rez: %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Solid</name>
    <message>
        <source>teleso musí mať aspoň 4 vrcholy a 4 steny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stena %1 má menej ako 3 vrcholy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stena %1 obsahuje vrchol %2, ktorý teleso nemá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stena %1 prechádza vrcholom %2 dvakrát</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stena %1 má nulový obsah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stena %1 neleží v rovine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stena %1 nie je konvexný mnohouholník</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stena %1 ide zvonka v smere hodinových ručičiek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teleso nie je konvexné pri stene %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počet stien pri hrane %1-%2 je %3, má byť 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obe steny pri hrane %1-%2 ju prechádzajú tým istým smerom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vrchol %1 neleží v žiadnej stene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počet vrcholov - hrán + stien je %1, má byť 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolidJson</name>
    <message>
        <source>chýba údaj „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>údaj „%1“ má nesprávnu hodnotu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počet %1 telesa je %2, má byť %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neznáme teleso „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rozmerov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rozmer telesa %1 nie je od %2 do %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vrcholov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vrchol %1 nezodpovedá názvu a rozmerom telesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stena %1 nezodpovedá názvu a rozmerom telesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rozmery nie sú rozmermi telesa „%1“</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolidWords</name>
    <message>
        <source>Kocka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nová kocka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kocky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kocka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kocky s hranou dĺžky %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kváder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nový kváder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kvádra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kváder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kvádra s hranami dĺžok %1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pravidelný trojboký hranol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nový hranol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hranola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trojboký hranol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pravidelného trojbokého hranola s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pravidelný päťboký hranol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>päťboký hranol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pravidelného päťbokého hranola s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pravidelný šesťboký hranol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>šesťboký hranol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pravidelného šesťbokého hranola s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pravidelný trojboký ihlan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nový ihlan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ihlana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trojboký ihlan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pravidelného trojbokého ihlana s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pravidelný štvorboký ihlan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>štvorboký ihlan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pravidelného štvorbokého ihlana s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pravidelný šesťboký ihlan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>šesťboký ihlan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pravidelného šesťbokého ihlana s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pravidelný štvorboký zrezaný ihlan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nový zrezaný ihlan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zrezaného ihlana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zrezaný ihlan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pravidelného štvorbokého zrezaného ihlana s podstavnými hranami dĺžok %1 a %2 a výškou %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pravidelný štvorsten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nový štvorsten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>štvorstena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>štvorsten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pravidelného štvorstena s hranou dĺžky %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlastné teleso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nové teleso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>telesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vlastné teleso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>telesa zo súboru</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolverStep</name>
    <message>
        <source>3 body rezu sú v jednej stene, teda rez %1 je presne táto stena.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 body rezu sú na hrane, teda táto hrana patrí rezu celá.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spojil som 2 body rezu v jednej stene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Úsečka rezu v stene je rovnobežná s hranou tejto steny, takže rovina rezu je s tou hranou rovnobežná a susednú stenu pri nej pretína v rovnobežke s ňou. Tú som viedol bodom rezu v susednej stene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dva body rezu na hranách %1 so spoločným vrcholom neležia v jednej stene. Ich spojnica leží v rovine týchto dvoch hrán, ktorá pretína rovinu protiľahlej steny v priamke cez druhé konce hrán. Kde sa tieto priamky pretnú, leží bod roviny rezu v rovine tej steny. S ďalším takým bodom určuje priamku rezu v tej rovine a predĺžením hrán z nej vychádza ďalší bod rezu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina určená hranou jedného zadaného bodu a druhým zadaným bodom. Tá hrana je rovnobežná so stenou druhého bodu, a tak pomocná rovina pretína túto stenu v rovnobežke s hranou vedenej druhým bodom (rovina vedená priamkou rovnobežnou s inou rovinou ju pretína v rovnobežke s touto priamkou).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnobežka pretína hranu steny v bode pomocnej roviny, ktorý leží aj v rovine steny s tretím zadaným bodom; v tej rovine leží aj koniec hrany prvého bodu. Ich spojnica je priesečnica pomocnej roviny s rovinou tejto steny (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina cez dva zadané body rovnobežná s bočnými hranami. Podstavu pretína v priamke priemetov týchto bodov, ktoré som dostal posunutím bodov v smere bočných hrán do podstavy (rovnobežné priamky ležia v jednej rovine).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priamka dvoch bodov roviny rezu pretína rovinu steny %1 v bode, ktorý nájde pomocná rovina vedená touto priamkou: kde jej priesečnica s rovinou steny pretína tú priamku, leží bod roviny rezu v rovine steny. S ďalším bodom rezu v tej rovine určuje priamku rezu v nej.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ďalšiu stranu rezu som dostal ako rovnobežku so stranou rezu v protiľahlej stene (dve rovnobežné roviny pretína tretia rovina v rovnobežných priamkach).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niekedy treba predĺžiť hranu %1 a stranu rezu, ktorá leží s ňou v jednej stene; ich priesečník je bod roviny rezu (mimo %1). Leží na priamke strany rezu, teda v rovine rezu, a na priamke hrany, teda aj v rovine susednej steny pri tejto hrane. Ten už stačí spojiť s bodom rezu v susednej stene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priamka prvých dvoch zadaných bodov a priesečnica z predošlého kroku ležia v pomocnej rovine a pretínajú sa v bode, ktorý patrí rovine rezu (leží na priamke zadaných bodov) aj rovine steny s tretím bodom (leží na priesečnici).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priesečník oboch priamok v podstave leží v oboch pomocných rovinách, a tak aj rovnobežka s bočnými hranami vedená ním. Tá pretína priamku dvoch zadaných bodov prvej pomocnej roviny v bode roviny rezu (leží na priamke zadaných bodov), ktorý leží aj v druhej pomocnej rovine (leží na tejto rovnobežke).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Získaný bod roviny rezu a zvyšný zadaný bod ležia v rovine rezu aj v rovine, ktorá obsahuje ďalšiu hranu, takže ich spojnica je priesečnicou týchto dvoch rovín; kde pretína túto hranu, leží ďalší bod rezu. Pokračovanie je už ľahšie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druhá pomocná rovina prechádza bočnou hranou a zvyšným zadaným bodom. Podstavu pretína v priamke cez pätu tejto hrany a priemet tohto bodu (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roviny dvoch stien %1, ktoré nemajú spoločnú hranu a nie sú rovnobežné, sa pretínajú v priamke. Určujú ju dva jej body, v každom z ktorých sa pretínajú dve priamky jednej roviny, jedna v rovine prvej steny a druhá v rovine druhej steny, alebo jeden taký bod a smer dvoch rovnobežných priamok, jednej v rovine prvej steny a druhej v rovine druhej steny. Tri roviny, ktoré sa po dvoch pretínajú v troch rôznych priamkach, sa pretínajú v jednom bode alebo v troch rovnobežných priamkach. Priamka rezu v rovine jednej steny preto túto priamku pretína v bode roviny rezu, ktorý leží aj v rovine druhej steny, alebo je s ňou rovnobežná, a potom je s ňou rovnobežná aj priamka rezu v rovine druhej steny.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepWords</name>
    <message>
        <source>priamka %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rovnobežka s hranou %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rovnobežka s hranou %1 cez %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pomocná priamka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>priamka cez %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bod rezu vo vrchole %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bod rezu %1 na hrane %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strana rezu %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strana rezu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> v stene %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nakreslené: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> na hrane %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rovnobežka so stranou rezu %1 cez %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druhá pomocná rovina prechádza bočnou hranou a zadaným bodom %1. Podstavu pretína v priamke cez pätu tejto hrany a priemet bodu %1 (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bod roviny rezu %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pomocný bod %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Získaný bod roviny rezu %1 a zadaný bod %2 ležia v rovine rezu aj v rovine, ktorá obsahuje ďalšiu hranu, takže ich spojnica je priesečnicou týchto dvoch rovín; kde pretína túto hranu, leží ďalší bod rezu. Pokračovanie je už ľahšie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rovnobežka s priamkou %1 cez %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina %2 určená hranou %3 zadaného bodu %4 a zadaným bodom %5. Hrana %3 je rovnobežná so stenou %6, v ktorej leží bod %5, a tak pomocná rovina pretína túto stenu v rovnobežke s hranou %3 vedenej bodom %5 (rovina vedená priamkou rovnobežnou s inou rovinou ju pretína v rovnobežke s touto priamkou).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina %2 cez dva zadané body rovnobežná s bočnými hranami. Podstavu pretína v priamke priemetov týchto bodov, ktoré som dostal posunutím bodov v smere bočných hrán do podstavy (rovnobežné priamky ležia v jednej rovine).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druhá pomocná rovina %2 prechádza bočnou hranou a zadaným bodom %1. Podstavu pretína v priamke cez pätu tejto hrany a priemet bodu %1 (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druhá pomocná rovina %1 prechádza bočnou hranou a zvyšným zadaným bodom. Podstavu pretína v priamke cez pätu tejto hrany a priemet tohto bodu (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnobežka pretína hranu %1 v bode %2 pomocnej roviny %3, ktorý leží aj v rovine steny %4 so zadaným bodom %5; v tej rovine leží aj vrchol %6 hrany %7. Priamka %6%2 je priesečnica pomocnej roviny s rovinou steny %4 (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priamka %1 zadaných bodov a priesečnica %2 ležia v pomocnej rovine %3 a pretínajú sa v bode %4, ktorý patrí rovine rezu (leží na priamke %1) aj rovine steny %5 so zadaným bodom %6 (leží na priesečnici %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priesečník %1 priamok %2 a %3 v podstave leží v oboch pomocných rovinách %4 a %5, a tak aj rovnobežka s bočnými hranami vedená ním. Tá pretína priamku %6 zadaných bodov prvej pomocnej roviny v bode %7 roviny rezu (leží na priamke %6), ktorý leží aj v druhej pomocnej rovine (leží na tejto rovnobežke).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskWords</name>
    <message>
        <source>Zostrojte rez %1 rovinou %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 je stred hrany %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1,%2</source>
        <comment>a ratio&apos;s part: whole, decimal comma, hundredths</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestSession</name>
    <message>
        <source>Test sa začal: „Poraď“ a „Urob celý“ sú vypnuté.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počíta sa čas, kroky a odmietnuté a vrátené označenia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukončiť test? „Poraď“ a „Urob celý“ budú znova zapnuté a nedokončený test sa do súboru nezapíše.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukončiť test? Vo výsledku bude zapísané, že bol ukončený predčasne, a dokončiť sa už nebude dať.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test je ukončený predčasne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložte výsledok príkazom Súbor → Uložiť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test „%1“ sa začal. Meno: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„Poraď“, „Urob celý“, nová úloha, iné teleso a otváranie súborov sú vypnuté. Test ukončíte v ponuke Súbor → Test, výsledok uložíte príkazom Súbor → Uložiť.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestSummary</name>
    <message>
        <source>%1 h %2 min %3 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test je hotový. Čas: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test nie je dokončený. Čas doteraz: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n krokov</source>
        <translation>
            <numerusform>%n krok</numerusform>
            <numerusform>%n kroky</numerusform>
            <numerusform>%n krokov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n odmietnutých označení</source>
        <translation>
            <numerusform>%n odmietnuté označenie</numerusform>
            <numerusform>%n odmietnuté označenia</numerusform>
            <numerusform>%n odmietnutých označení</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n vrátených označení</source>
        <translation>
            <numerusform>%n vrátené označenie</numerusform>
            <numerusform>%n vrátené označenia</numerusform>
            <numerusform>%n vrátených označení</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Program nakreslil %n krokov riešenia ešte pred začiatkom testu.</source>
        <translation>
            <numerusform>Program nakreslil %n krok riešenia ešte pred začiatkom testu.</numerusform>
            <numerusform>Program nakreslil %n kroky riešenia ešte pred začiatkom testu.</numerusform>
            <numerusform>Program nakreslil %n krokov riešenia ešte pred začiatkom testu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>Nenašli sa tieto súbory s inštrukciami:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hľadali sa v týchto priečinkoch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tieto súbory s inštrukciami sa nedajú prečítať:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program pokračuje, chýbajúce pokyny sa nezobrazia.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Priamky sa v priestore nepretínajú – sú mimobežné.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeden z priesečníkov (ten druhý) bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označovanie začína odznova: prvý označený bod sa ešte s ničím nespojí, každý ďalší sa spojí s predošlým, ak s ním leží v jednej stene.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TovmarFile</name>
    <message>
        <source>konštrukcia nie je na žiadnom zo školských telies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>súbor sa nedá zapísať (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>je to priečinok, nie súbor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>súbor neexistuje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>súbor je príliš veľký na konštrukciu (%1 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>súbor sa nedá otvoriť (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>súbor je príliš veľký na konštrukciu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie je to súbor konštrukcie (chyba na znaku %1: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie je to súbor konštrukcie programu Tovmar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nepodporovaná verzia súboru (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chýba teleso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chýba konštrukcia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>údaje o pohľade majú nesprávnu hodnotu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>údaje o teste majú nesprávnu hodnotu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserStep</name>
    <message>
        <source>Priamka cez dva body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>priamka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnobežka s hranou cez bod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnobežka so stranou rezu cez bod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnobežka s priamkou cez bod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rovnobežka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spojené dva body rezu úsečkou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>úsečka rezu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označený bod rezu vo vrchole, spojený úsečkou s predchádzajúcim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označený bod rezu vo vrchole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označený bod rezu na hrane, spojený úsečkou s predchádzajúcim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označený bod rezu na hrane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bod rezu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Výsledky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pracovný list: rezy telies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno: ______________________</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strana %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zápis dokumentu PDF zlyhal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zápis zlyhal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie je zvolené žiadne teleso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadny zo zvolených typov úloh sa na zvolených telesách nedá zadať.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na zvolených telesách sa nepodarilo zadať žiadnu úlohu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semienko %1 · telesá: %2 · typy: %3 · úloh: %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>Pracovný list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telesá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typy úloh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet úloh:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnaké semienko a voľby dajú rovnaký list; list ho uvádza v päte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semienko:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S výsledkami</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvoľte aspoň jedno teleso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvoľte aspoň jeden typ úloh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zvolené typy úloh sa na zvolených telesách nedajú zadať.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typy %1 sa na zvolených telesách nedajú zadať: list ich vynechá.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadajte súbor, do ktorého sa list uloží.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť pracovný list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ %1 sa na zvolených telesách nedá zadať: list ho vynechá.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
