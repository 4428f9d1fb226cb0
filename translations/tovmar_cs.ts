<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="sk">
<context>
    <name>Application</name>
    <message>
        <source>Neznáma chyba</source>
        <translation>Neznámá chyba</translation>
    </message>
</context>
<context>
    <name>ClassResult</name>
    <message>
        <source>Súbor bol upravený mimo programu.</source>
        <translation>Soubor byl upraven mimo program.</translation>
    </message>
    <message>
        <source>Záznam testu chýba alebo sa nedá prečítať.</source>
        <translation>Záznam testu chybí nebo ho nelze přečíst.</translation>
    </message>
    <message>
        <source>Konštrukcia v súbore nie je platná.</source>
        <translation>Konstrukce v souboru není platná.</translation>
    </message>
    <message>
        <source>Kontrolný súčet nesedí.</source>
        <translation>Kontrolní součet nesedí.</translation>
    </message>
    <message>
        <source>Záznam krokov nie je taký, aký program zapisuje, alebo nesúhlasí s konštrukciou.</source>
        <translation>Záznam kroků není takový, jaký program zapisuje, nebo nesouhlasí s konstrukcí.</translation>
    </message>
    <message>
        <source>Uvedené súčty nesúhlasia so záznamom krokov.</source>
        <translation>Uvedené součty nesouhlasí se záznamem kroků.</translation>
    </message>
    <message>
        <source>Záznam o dokončení nesúhlasí s rezom v súbore.</source>
        <translation>Záznam o dokončení nesouhlasí s řezem v souboru.</translation>
    </message>
    <message>
        <source>Úloha nie je úlohou tohto žiaka v teste.</source>
        <translation>Úloha není úlohou tohoto žáka v testu.</translation>
    </message>
</context>
<context>
    <name>ClassResultSummary</name>
    <message>
        <source>Výsledok testu sa nedá overiť.</source>
        <translation>Výsledek testu nelze ověřit.</translation>
    </message>
    <message>
        <source>Výsledok testu sa nedá overiť: %1.</source>
        <translation>Výsledek testu nelze ověřit: %1.</translation>
    </message>
    <message>
        <source>%1 – test „%2“: %3.</source>
        <translation>%1 – test „%2“: %3.</translation>
    </message>
</context>
<context>
    <name>ClassResults</name>
    <message>
        <source>nie je to výsledok testu</source>
        <translation>není to výsledek testu</translation>
    </message>
    <message>
        <source>Súbor testu pre triedu sa nenašiel.</source>
        <translation>Soubor testu pro třídu se nenašel.</translation>
    </message>
    <message>
        <source>zadanie iného testu („%1“)</source>
        <translation>zadání jiného testu („%1“)</translation>
    </message>
    <message>
        <source>výsledok testu, ktorého súbor sa nenašiel</source>
        <translation>výsledek testu, jehož soubor se nenašel</translation>
    </message>
    <message>
        <source>výsledok iného testu („%1“)</source>
        <translation>výsledek jiného testu („%1“)</translation>
    </message>
    <message>
        <source>Priečinok „%1“ sa nedá prečítať.</source>
        <translation>Složku „%1“ nelze přečíst.</translation>
    </message>
</context>
<context>
    <name>ClassTest</name>
    <message>
        <source>údaj testu „%1“ má nesprávnu hodnotu</source>
        <translation>údaj testu „%1“ má nesprávnou hodnotu</translation>
    </message>
    <message>
        <source>nie je to súbor testu pre triedu</source>
        <translation>není to soubor testu pro třídu</translation>
    </message>
</context>
<context>
    <name>ClassTestDialog</name>
    <message>
        <source>Test pre triedu</source>
        <translation>Test pro třídu</translation>
    </message>
    <message>
        <source>Počet rôznych úloh:</source>
        <translation>Počet různých úloh:</translation>
    </message>
    <message>
        <source>Rovnaké semienko a voľby dajú rovnaké úlohy; žiak dostane úlohu podľa semienka a svojho mena.</source>
        <translation>Stejné semínko a volby dají stejné úlohy; žák dostane úlohu podle semínka a svého jména.</translation>
    </message>
    <message>
        <source>Rovnaká úloha pre všetkých</source>
        <translation>Stejná úloha pro všechny</translation>
    </message>
    <message>
        <source>Uložiť test pre triedu</source>
        <translation>Uložit test pro třídu</translation>
    </message>
    <message>
        <source>Testy pre triedu (*.tovmar)</source>
        <translation>Testy pro třídu (*.tovmar)</translation>
    </message>
    <message>
        <source>Typy %1 sa na zvolených telesách nedajú zadať: test ich vynechá.</source>
        <translation>Druhy %1 nelze na zvolených tělesech zadat: test je vynechá.</translation>
    </message>
    <message>
        <source>Zadajte súbor, do ktorého sa test uloží.</source>
        <translation>Zadejte soubor, do kterého se test uloží.</translation>
    </message>
    <message>
        <source>Typ %1 sa na zvolených telesách nedá zadať: test ho vynechá.</source>
        <translation>Druh %1 nelze na zvolených tělesech zadat: test jej vynechá.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Vypíše tohto pomocníka a skončí.</source>
        <translation>Vypíše tuto nápovědu a skončí.</translation>
    </message>
    <message>
        <source>Vypíše verziu programu a skončí.</source>
        <translation>Vypíše verzi programu a skončí.</translation>
    </message>
    <message>
        <source>Načíta jedenásť textov inštrukcií ako pri spustení (aktuálny priečinok, priečinok programu, ../share/tovmar vedľa neho), chýbajúce vypíše na chybový výstup a skončí: 0, keď sa našli všetky, inak 1.</source>
        <translation>Načte jedenáct textů instrukcí jako při spuštění (aktuální složka, složka programu, ../share/tovmar vedle ní), chybějící vypíše na chybový výstup a skončí s kódem 0, když se našly všechny, jinak 1.</translation>
    </message>
    <message>
        <source>teleso</source>
        <translation>těleso</translation>
    </message>
    <message>
        <source>Jazyk programu: sk (slovenčina), cs (čeština) alebo en (angličtina); zapamätá sa (inak naposledy zvolený, alebo podľa prostredia).</source>
        <translation>Jazyk programu: sk (slovenština), cs (čeština) nebo en (angličtina); zapamatuje se (jinak naposledy zvolený, nebo podle prostředí).</translation>
    </message>
    <message>
        <source>jazyk</source>
        <translation>jazyk</translation>
    </message>
    <message>
        <source>Začne v režime testu: „Poraď“ a „Urob celý“ sú vypnuté, počíta sa čas, odmietnuté a vrátené označenia a kroky, výsledok sa uloží so súborom.</source>
        <translation>Začne v režimu testu: „Poraď“ a „Udělej celý“ jsou vypnuté, počítá se čas, odmítnutá a vrácená označení a kroky, výsledek se uloží se souborem.</translation>
    </message>
    <message>
        <source>Nezobrazí okno: zapíše pracovný list s úlohami (a výsledkami) do tohto súboru PDF a skončí: 0, keď sa zapísal, 1, keď sa nedá zapísať, 2 pri chybnej voľbe. Telesá volí --solid, aj viackrát (inak kocka).</source>
        <translation>Nezobrazí okno: zapíše pracovní list s úlohami (a výsledky) do tohoto souboru PDF a skončí s kódem 0, když se zapsal, 1, když ho nelze zapsat, 2 při chybné volbě. Tělesa se volí volbou --solid, i vícekrát (jinak krychle).</translation>
    </message>
    <message>
        <source>súbor.pdf</source>
        <translation>soubor.pdf</translation>
    </message>
    <message>
        <source>Počet úloh pracovného listu, 1 až %1 (inak 12).</source>
        <translation>Počet úloh pracovního listu, 1 až %1 (jinak 12).</translation>
    </message>
    <message>
        <source>počet</source>
        <translation>počet</translation>
    </message>
    <message>
        <source>Semienko pracovného listu, 0 až %1: rovnaké semienko a voľby dajú rovnaký list (inak náhodné; list ho uvádza v päte).</source>
        <translation>Semínko pracovního listu, 0 až %1: stejné semínko a volby dají stejný list (jinak náhodné; list ho uvádí v zápatí).</translation>
    </message>
    <message>
        <source>číslo</source>
        <translation>číslo</translation>
    </message>
    <message>
        <source>Typy úloh pracovného listu, čísla 1 až 4 oddelené čiarkou, ako ich uvádzajú Možnosti (inak 1,2,3,4).</source>
        <translation>Druhy úloh pracovního listu, čísla 1 až 4 oddělená čárkou, jak je uvádějí Možnosti (jinak 1,2,3,4).</translation>
    </message>
    <message>
        <source>typy</source>
        <translation>druhy</translation>
    </message>
    <message>
        <source>Pracovný list bez strán s výsledkami.</source>
        <translation>Pracovní list bez stránek s výsledky.</translation>
    </message>
    <message>
        <source>súbor</source>
        <translation>soubor</translation>
    </message>
    <message>
        <source>Uložená konštrukcia (.tovmar), ktorá sa otvorí.</source>
        <translation>Uložená konstrukce (.tovmar), která se otevře.</translation>
    </message>
    <message>
        <source>Použitie: %1 [voľby] [%2]
</source>
        <translation>Použití: %1 [volby] [%2]
</translation>
    </message>
    <message>
        <source>Tovmar kocky – vyučovací program na konštrukciu rezov telies.

Voľby:
</source>
        <translation>Tovmar kocky – výukový program pro konstrukci řezů těles.

Volby:
</translation>
    </message>
    <message>
        <source>
Argumenty:
</source>
        <translation>
Argumenty:
</translation>
    </message>
    <message>
        <source>%1: %2
Skúste „%1 --help“.
</source>
        <translation>%1: %2
Zkuste „%1 --help“.
</translation>
    </message>
    <message>
        <source>neznáma voľba „%1“.</source>
        <translation>neznámá volba „%1“.</translation>
    </message>
    <message>
        <source>neznáme voľby: %1.</source>
        <translation>neznámé volby: %1.</translation>
    </message>
    <message>
        <source>voľba „%1“ nemá hodnotu.</source>
        <translation>volba „%1“ nepřijímá žádnou hodnotu.</translation>
    </message>
    <message>
        <source>voľba „--solid“ chce názov telesa: %1.</source>
        <translation>volba „--solid“ vyžaduje název tělesa: %1.</translation>
    </message>
    <message>
        <source>voľba „%1“ chce hodnotu.</source>
        <translation>volba „%1“ vyžaduje hodnotu.</translation>
    </message>
    <message>
        <source>voľba „--%1“ patrí k voľbe „--worksheet“.</source>
        <translation>volba „--%1“ patří k volbě „--worksheet“.</translation>
    </message>
    <message>
        <source>voľba „--worksheet“ chce názov súboru PDF.</source>
        <translation>volba „--worksheet“ vyžaduje název souboru PDF.</translation>
    </message>
    <message>
        <source>voľba „--tasks“ chce počet úloh od 1 do %1, nie „%2“.</source>
        <translation>volba „--tasks“ vyžaduje počet úloh od 1 do %1, ne „%2“.</translation>
    </message>
    <message>
        <source>voľba „--seed“ chce celé číslo od 0 do %1, nie „%2“.</source>
        <translation>volba „--seed“ vyžaduje celé číslo od 0 do %1, ne „%2“.</translation>
    </message>
    <message>
        <source>voľba „--kinds“ chce čísla typov 1 až 4 oddelené čiarkou, nie „%1“.</source>
        <translation>volba „--kinds“ vyžaduje čísla druhů 1 až 4 oddělená čárkou, ne „%1“.</translation>
    </message>
    <message>
        <source>otvoriť sa dá len jeden súbor, nie %1.</source>
        <translation>otevřít lze jen jeden soubor, ne %1.</translation>
    </message>
    <message>
        <source>neznáme teleso „%1“, možné sú: %2.</source>
        <translation>neznámé těleso „%1“, možnosti jsou: %2.</translation>
    </message>
    <message>
        <source>%1: typ úlohy %2 sa na zvolených telesách nedá zadať, list ho vynechal.
</source>
        <translation>%1: druh úlohy %2 nelze na zvolených tělesech zadat, list ho vynechal.
</translation>
    </message>
    <message>
        <source>%1: pracovný list sa nedá uložiť do „%2“: %3.
</source>
        <translation>%1: pracovní list nelze uložit do „%2“: %3.
</translation>
    </message>
    <message>
        <source>%1: text inštrukcií sa nenašiel: %2
</source>
        <translation>%1: text instrukcí se nenašel: %2
</translation>
    </message>
    <message>
        <source>%1: text inštrukcií sa nedá prečítať: %2
</source>
        <translation>%1: text instrukcí nelze přečíst: %2
</translation>
    </message>
    <message>
        <source>%1: prehľadané priečinky: %2
</source>
        <translation>%1: prohledané složky: %2
</translation>
    </message>
    <message>
        <source>Pohľad pre tento beh: school (školský, voľné rovnobežné premietanie) alebo turned (otočený); inak naposledy zvolený.</source>
        <translation>Pohled pro tento běh: school (školní, volné rovnoběžné promítání) nebo turned (otočený); jinak naposledy zvolený.</translation>
    </message>
    <message>
        <source>pohľad</source>
        <translation>pohled</translation>
    </message>
    <message>
        <source>neznámy pohľad „%1“, možné sú: school, turned.</source>
        <translation>neznámý pohled „%1“, možné jsou: school, turned.</translation>
    </message>
    <message>
        <source>Začne na tomto telese namiesto naposledy zvoleného: %1.</source>
        <translation>Začne s tímto tělesem místo naposledy zvoleného: %1.</translation>
    </message>
    <message>
        <source>Nezobrazí okno: zapíše test pre triedu do tohto súboru (.tovmar), ktorý žiaci otvoria; úlohy vyberá ako pracovný list (--solid, --tasks, --seed, --kinds), každý žiak dostane jednu podľa semienka a svojho mena. Skončí: 0, keď sa zapísal, 1, keď sa nedá zapísať, 2 pri chybnej voľbe.</source>
        <translation>Nezobrazí okno: zapíše test pro třídu do tohoto souboru (.tovmar), který žáci otevřou; úlohy vybírá jako pracovní list (--solid, --tasks, --seed, --kinds), každý žák dostane jednu podle semínka a svého jména. Skončí s kódem 0, když se zapsal, 1, když ho nelze zapsat, 2 při chybné volbě.</translation>
    </message>
    <message>
        <source>súbor.tovmar</source>
        <translation>soubor.tovmar</translation>
    </message>
    <message>
        <source>Test pre triedu, v ktorom všetci žiaci dostanú tú istú úlohu (vybranú semienkom).</source>
        <translation>Test pro třídu, ve kterém všichni žáci dostanou tutéž úlohu (vybranou semínkem).</translation>
    </message>
    <message>
        <source>Nezobrazí okno: výsledky testu pre triedu v tomto priečinku (aj súbor testu) zapíše ako tabuľku do súboru, ktorý určuje --csv. Skončí: 0, keď sa zapísala, 1, keď sa priečinok nedá prečítať, 2 pri chybnej voľbe.</source>
        <translation>Nezobrazí okno: výsledky testu pro třídu v této složce (i soubor testu) zapíše jako tabulku do souboru, který určuje --csv. Skončí s kódem 0, když se zapsala, 1, když složku nelze přečíst, 2 při chybné volbě.</translation>
    </message>
    <message>
        <source>priečinok</source>
        <translation>složka</translation>
    </message>
    <message>
        <source>Súbor CSV (UTF-8, oddeľovač „;“), do ktorého --results zapíše tabuľku.</source>
        <translation>Soubor CSV (UTF-8, oddělovač „;“), do kterého --results zapíše tabulku.</translation>
    </message>
    <message>
        <source>súbor.csv</source>
        <translation>soubor.csv</translation>
    </message>
    <message>
        <source>voľby „--%1“ a „--%2“ sa nedajú spojiť.</source>
        <translation>volby „--%1“ a „--%2“ nelze spojit.</translation>
    </message>
    <message>
        <source>s voľbou „--%1“ sa súbor „%2“ neotvára.</source>
        <translation>s volbou „--%1“ se soubor „%2“ neotevírá.</translation>
    </message>
    <message>
        <source>voľba „--same-task“ patrí k voľbe „--class-test“.</source>
        <translation>volba „--same-task“ patří k volbě „--class-test“.</translation>
    </message>
    <message>
        <source>voľba „--csv“ patrí k voľbe „--results“.</source>
        <translation>volba „--csv“ patří k volbě „--results“.</translation>
    </message>
    <message>
        <source>voľba „--results“ chce priečinok s výsledkami.</source>
        <translation>volba „--results“ vyžaduje složku s výsledky.</translation>
    </message>
    <message>
        <source>voľba „--results“ chce aj voľbu „--csv“ so súborom, do ktorého sa tabuľka zapíše.</source>
        <translation>volba „--results“ vyžaduje i volbu „--csv“ se souborem, do kterého se tabulka zapíše.</translation>
    </message>
    <message>
        <source>%1: typ úlohy %2 sa na zvolených telesách nedá zadať, test ho vynechal.
</source>
        <translation>%1: druh úlohy %2 nelze na zvolených tělesech zadat, test ho vynechal.
</translation>
    </message>
    <message>
        <source>%1: test sa nedá uložiť do „%2“: %3.
</source>
        <translation>%1: test nelze uložit do „%2“: %3.
</translation>
    </message>
    <message>
        <source>%1: súbor „%2“ sa do tabuľky nezaradil: %3.
</source>
        <translation>%1: soubor „%2“ nebyl do tabulky zařazen: %3.
</translation>
    </message>
    <message>
        <source>%1: tabuľka sa nedá uložiť do „%2“: %3.
</source>
        <translation>%1: tabulku nelze uložit do „%2“: %3.
</translation>
    </message>
    <message>
        <source>voľba „--%1“ patrí k voľbe „--worksheet“ alebo „--class-test“.</source>
        <translation>volba „--%1“ patří k volbě „--worksheet“ nebo „--class-test“.</translation>
    </message>
    <message>
        <source>voľba „--class-test“ chce názov súboru testu.</source>
        <translation>volba „--class-test“ vyžaduje název souboru testu.</translation>
    </message>
    <message>
        <source>neznámy jazyk „%1“, možné sú: %2.</source>
        <translation>neznámý jazyk „%1“, možnosti jsou: %2.</translation>
    </message>
</context>
<context>
    <name>ConstructionCheck</name>
    <message>
        <source>úloha nemá tri zadané body, a predsa obsahuje konštrukciu</source>
        <translation>úloha nemá tři zadané body, a přesto obsahuje konstrukci</translation>
    </message>
    <message>
        <source>zadaný bod %1 nie je na hrane telesa</source>
        <translation>zadaný bod %1 není na hraně tělesa</translation>
    </message>
    <message>
        <source>bod rezu %1 nie je na hrane telesa</source>
        <translation>bod řezu %1 není na hraně tělesa</translation>
    </message>
    <message>
        <source>zadaný bod %1 neleží na svojej hrane</source>
        <translation>zadaný bod %1 neleží na své hraně</translation>
    </message>
    <message>
        <source>bod rezu %1 neleží na svojej hrane</source>
        <translation>bod řezu %1 neleží na své hraně</translation>
    </message>
    <message>
        <source>tri zadané body ležia na jednej priamke</source>
        <translation>tři zadané body leží na jedné přímce</translation>
    </message>
    <message>
        <source>tri zadané body neurčujú rovinu</source>
        <translation>tři zadané body neurčují rovinu</translation>
    </message>
    <message>
        <source>bod rezu %1 neleží v rovine zadaných bodov</source>
        <translation>bod řezu %1 neleží v rovině zadaných bodů</translation>
    </message>
</context>
<context>
    <name>ConstructionJson</name>
    <message>
        <source>chýba údaj „%1“</source>
        <translation>chybí údaj „%1“</translation>
    </message>
    <message>
        <source>údaj „%1“ má nesprávnu hodnotu</source>
        <translation>údaj „%1“ má nesprávnou hodnotu</translation>
    </message>
    <message>
        <source>nepodporovaná verzia formátu (%1)</source>
        <translation>nepodporovaná verze formátu (%1)</translation>
    </message>
    <message>
        <source>zadaný bod %1 nie je vo vrchole ani na hrane telesa</source>
        <translation>zadaný bod %1 není ve vrcholu ani na hraně tělesa</translation>
    </message>
</context>
<context>
    <name>ConstructionRecord</name>
    <message>
        <source>rovnobežnosť</source>
        <translation>rovnoběžnost</translation>
    </message>
    <message>
        <source>predĺžená hrana</source>
        <translation>kout</translation>
    </message>
    <message>
        <source>rovnobežka s hranou</source>
        <translation>komín</translation>
    </message>
    <message>
        <source>rovina dvoch hrán</source>
        <translation>rovina dvou hran</translation>
    </message>
    <message>
        <source>priesečnica rovín stien</source>
        <translation>průsečnice rovin stěn</translation>
    </message>
    <message>
        <source>pomocná rovina</source>
        <translation>šíp</translation>
    </message>
    <message>
        <source>%1; %1 ∈ %2</source>
        <translation>%1; %1 ∈ %2</translation>
    </message>
    <message>
        <source>%1; %1 ∥ %2, %3 ∈ %1</source>
        <translation>%1; %1 ∥ %2, %3 ∈ %1</translation>
    </message>
    <message>
        <source>pomocná rovina %1</source>
        <translation>pomocná rovina %1</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Priamka</source>
        <translation>Přímka</translation>
    </message>
    <message>
        <source>Spojiť 2 body priamkou</source>
        <translation>Spojit 2 body přímkou</translation>
    </message>
    <message>
        <source>Rovnobežka</source>
        <translation>Rovnoběžka</translation>
    </message>
    <message>
        <source>Rysovať rovnobežku</source>
        <translation>Rýsovat rovnoběžku</translation>
    </message>
    <message>
        <source>Označ rez</source>
        <translation>Označ řez</translation>
    </message>
    <message>
        <source>Označiť body a úsečky rezu</source>
        <translation>Označit body a úsečky řezu</translation>
    </message>
    <message>
        <source>Otočiť okolo osi %1 proti smeru hodinových ručičiek (%2)</source>
        <translation>Otočit kolem osy %1 proti směru hodinových ručiček (%2)</translation>
    </message>
    <message>
        <source>Otočiť okolo osi %1 v smere hodinových ručičiek (%2)</source>
        <translation>Otočit kolem osy %1 ve směru hodinových ručiček (%2)</translation>
    </message>
    <message>
        <source>Zväčšiť obrázok (+)</source>
        <translation>Zvětšit obrázek (+)</translation>
    </message>
    <message>
        <source>Zmenšiť obrázok (−)</source>
        <translation>Zmenšit obrázek (−)</translation>
    </message>
    <message>
        <source>Základná veľkosť, otočenie a posunutie (Home)</source>
        <translation>Základní velikost, natočení a poloha (Home)</translation>
    </message>
    <message>
        <source>Poraď</source>
        <translation>Poraď</translation>
    </message>
    <message>
        <source>Počítač urobí ďalší krok</source>
        <translation>Počítač udělá další krok</translation>
    </message>
    <message>
        <source>Urob celý</source>
        <translation>Udělej celý</translation>
    </message>
    <message>
        <source>Počítač nakreslí celé riešenie</source>
        <translation>Počítač narýsuje celé řešení</translation>
    </message>
    <message>
        <source>Zadanie</source>
        <translation>Zadání</translation>
    </message>
    <message>
        <source>Počítač zadá body roviny sám</source>
        <translation>Počítač zadá body roviny sám</translation>
    </message>
</context>
<context>
    <name>CuboidDialog</name>
    <message>
        <source>Kváder</source>
        <translation>Kvádr</translation>
    </message>
    <message>
        <source>Dĺžky hrán kvádra ABCDEFGH:</source>
        <translation>Délky hran kvádru ABCDEFGH:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Dĺžka musí byť od %L1 do %L2.</source>
        <translation>Délka musí být od %L1 do %L2.</translation>
    </message>
</context>
<context>
    <name>CustomSolidJson</name>
    <message>
        <source>počet názvov vrcholov je %1, má byť %2</source>
        <translation>počet názvů vrcholů je %1, má být %2</translation>
    </message>
    <message>
        <source>názov vrcholu „%1“ nie je veľké písmeno, prípadne s jednou alebo dvoma číslicami či čiarkami (A, A1, A&apos;)</source>
        <translation>název vrcholu „%1“ není velké písmeno, případně s jednou nebo dvěma číslicemi či čárkami (A, A1, A&apos;)</translation>
    </message>
    <message>
        <source>dva vrcholy majú názov „%1“</source>
        <translation>dva vrcholy mají název „%1“</translation>
    </message>
    <message>
        <source>teleso má %1 vrcholov, môže mať najviac %2</source>
        <translation>těleso má %1 vrcholů, může mít nejvýše %2</translation>
    </message>
    <message>
        <source>teleso má %1 stien, môže mať najviac %2</source>
        <translation>těleso má %1 stěn, může mít nejvýše %2</translation>
    </message>
    <message>
        <source>teleso má %1 hrán, môže mať najviac %2</source>
        <translation>těleso má %1 hran, může mít nejvýše %2</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Výsledok testu nie je uložený. Uložiť ho?</source>
        <translation>Výsledek testu není uložen. Uložit ho?</translation>
    </message>
    <message>
        <source>Konštrukcia nie je uložená. Uložiť ju?</source>
        <translation>Konstrukce není uložena. Uložit ji?</translation>
    </message>
    <message>
        <source>Konštrukcia v súbore „%1“ sa zmenila. Uložiť zmeny?</source>
        <translation>Konstrukce v souboru „%1“ se změnila. Uložit změny?</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Neuložiť</source>
        <translation>Neukládat</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Konštrukcie (*.tovmar)</source>
        <translation>Konstrukce (*.tovmar)</translation>
    </message>
    <message>
        <source>Otvoriť konštrukciu</source>
        <translation>Otevřít konstrukci</translation>
    </message>
    <message>
        <source>Uložiť konštrukciu</source>
        <translation>Uložit konstrukci</translation>
    </message>
    <message>
        <source>Uložiť len zadanie</source>
        <translation>Uložit jen zadání</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>Kliknite bližšie k vrcholu alebo hrane.</source>
        <translation>Klikněte blíž k vrcholu nebo hraně.</translation>
    </message>
    <message>
        <source>Rovina by prešla tesne vedľa vrcholu %1, no nie ním: na obrázku by sa nedalo rozlíšiť, či rez prechádza vrcholom. Zvoľte bod o kúsok ďalej.</source>
        <translation>Rovina by prošla těsně vedle vrcholu %1, ale ne jím: na obrázku by nešlo rozlišit, zda řez vrcholem prochází. Zvolte bod o kousek dál.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Súbor „%1“ sa nedá otvoriť.</source>
        <translation>Soubor „%1“ nelze otevřít.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá vytvoriť.</source>
        <translation>Soubor „%1“ nelze vytvořit.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá uložiť: %2.</source>
        <translation>Soubor „%1“ nelze uložit: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá otvoriť: %2.</source>
        <translation>Soubor „%1“ nelze otevřít: %2.</translation>
    </message>
    <message>
        <source>dokument PDF sa nedá vytvoriť</source>
        <translation>dokument PDF nelze vytvořit</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Prvá čiara ďalšieho kroku neleží v rovine žiadnej steny.</source>
        <translation>První čára dalšího kroku neleží v rovině žádné stěny.</translation>
    </message>
    <message>
        <source>Prvá čiara ďalšieho kroku leží v rovine steny %1 (na obrázku zvýraznená).</source>
        <translation>První čára dalšího kroku leží v rovině stěny %1 (na obrázku zvýrazněná).</translation>
    </message>
    <message>
        <source>Pravidlo: %1</source>
        <translation>Pravidlo: %1</translation>
    </message>
    <message>
        <source>Ak dva body rezu ležia na jednej hrane, celá hrana patrí rezu.</source>
        <translation>Leží-li dva body řezu na jedné hraně, celá hrana patří řezu.</translation>
    </message>
    <message>
        <source>Dva body rezu v jednej stene sa spoja: ich spojnica je strana rezu v tej stene.</source>
        <translation>Dva body řezu v jedné stěně se spojí: jejich spojnice je strana řezu v té stěně.</translation>
    </message>
    <message>
        <source>Dve rovnobežné roviny pretína tretia rovina v rovnobežných priamkach.</source>
        <translation>Dvě rovnoběžné roviny protíná třetí rovina v rovnoběžných přímkách.</translation>
    </message>
    <message>
        <source>Priesečník priamky strany rezu a priamky hrany tej istej steny leží v rovine rezu aj v rovine susednej steny pri tejto hrane.</source>
        <translation>Průsečík přímky strany řezu a přímky hrany téže stěny leží v rovině řezu i v rovině sousední stěny u této hrany.</translation>
    </message>
    <message>
        <source>Dva spoločné body dvoch rovín určujú ich priesečnicu.</source>
        <translation>Dva společné body dvou rovin určují jejich průsečnici.</translation>
    </message>
    <message>
        <source>Rovina rezu rovnobežná s hranou pretína rovinu susednej steny pri tejto hrane v priamke rovnobežnej s hranou.</source>
        <translation>Rovina řezu rovnoběžná s hranou protíná rovinu sousední stěny u této hrany v přímce rovnoběžné s hranou.</translation>
    </message>
    <message>
        <source>Spojnica dvoch bodov na dvoch hranách so spoločným vrcholom leží v rovine týchto hrán.</source>
        <translation>Spojnice dvou bodů na dvou hranách se společným vrcholem leží v rovině těchto hran.</translation>
    </message>
    <message>
        <source>Rovina vedená priamkou rovnobežnou s inou rovinou pretína túto rovinu v rovnobežke s tou priamkou.</source>
        <translation>Rovina vedená přímkou rovnoběžnou s jinou rovinou protíná tuto rovinu v rovnoběžce s tou přímkou.</translation>
    </message>
    <message>
        <source>Dve rôznobežné priamky jednej roviny sa pretínajú v bode, ktorý leží na oboch.</source>
        <translation>Dvě různoběžné přímky jedné roviny se protínají v bodě, který leží na obou.</translation>
    </message>
    <message>
        <source>Dve rovnobežné priamky ležia v jednej rovine: pomocná rovina cez dva zadané body rovnobežná s bočnými hranami obsahuje aj ich priemety do podstavy.</source>
        <translation>Dvě rovnoběžné přímky leží v jedné rovině: pomocná rovina dvěma zadanými body rovnoběžná s bočními hranami obsahuje i jejich průměty do podstavy.</translation>
    </message>
    <message>
        <source>Každý bod priamky dvoch zadaných bodov leží v rovine rezu.</source>
        <translation>Každý bod přímky dvou zadaných bodů leží v rovině řezu.</translation>
    </message>
    <message>
        <source>Pomocná rovina vedená priamkou roviny rezu pretína rovinu steny v priamke; kde tá pretína priamku roviny rezu, leží bod roviny rezu v rovine steny.</source>
        <translation>Pomocná rovina vedená přímkou roviny řezu protíná rovinu stěny v přímce; kde ta protíná přímku roviny řezu, leží bod roviny řezu v rovině stěny.</translation>
    </message>
    <message>
        <source>V stene %1 leží bod rezu %2.</source>
        <translation>Ve stěně %1 leží bod řezu %2.</translation>
    </message>
    <message>
        <source>V stene %1 ležia body rezu %2.</source>
        <translation>Ve stěně %1 leží body řezu %2.</translation>
    </message>
    <message>
        <source>V stene %1 ešte nie je žiadny bod rezu.</source>
        <translation>Ve stěně %1 zatím není žádný bod řezu.</translation>
    </message>
    <message>
        <source>Ak tri body rezu, ktoré neležia na jednej priamke, ležia v jednej stene, rezom je celá stena.</source>
        <translation>Leží-li tři body řezu, které neleží na jedné přímce, v jedné stěně, řezem je celá stěna.</translation>
    </message>
    <message>
        <source>Bod roviny rezu, ktorý dala pomocná rovina, a zadaný bod ležia v rovine rezu aj v rovine s ďalšou hranou (v rovine steny alebo v druhej pomocnej rovine); ich spojnica je priesečnica týchto dvoch rovín a kde pretína tú hranu, leží bod rezu.</source>
        <translation>Bod roviny řezu, který dala pomocná rovina, a zadaný bod leží v rovině řezu i v rovině s další hranou (v rovině stěny nebo ve druhé pomocné rovině); jejich spojnice je průsečnice těchto dvou rovin a kde protíná tu hranu, leží bod řezu.</translation>
    </message>
    <message>
        <source>Tri roviny, ktoré sa po dvoch pretínajú v troch rôznych priamkach, sa pretínajú v jednom bode alebo v troch rovnobežných priamkach: tu rovina rezu a roviny dvoch stien bez spoločnej hrany.</source>
        <translation>Tři roviny, které se po dvou protínají ve třech různých přímkách, se protínají v jednom bodě nebo ve třech rovnoběžných přímkách: zde rovina řezu a roviny dvou stěn bez společné hrany.</translation>
    </message>
    <message>
        <source>Rovnobežku so stranou rezu %1 v stene %2 vedieme bodom rezu %3.</source>
        <translation>Rovnoběžku se stranou řezu %1 ve stěně %2 vedeme bodem řezu %3.</translation>
    </message>
    <message>
        <source>Rovnobežku s priamkou %1 v stene %2 vedieme bodom rezu %3.</source>
        <translation>Rovnoběžku s přímkou %1 ve stěně %2 vedeme bodem řezu %3.</translation>
    </message>
    <message>
        <source>Strana rezu %1 je rovnobežná s hranou %2; rovnobežku s hranou %2 vedieme bodom rezu %3.</source>
        <translation>Strana řezu %1 je rovnoběžná s hranou %2; rovnoběžku s hranou %2 vedeme bodem řezu %3.</translation>
    </message>
    <message>
        <source>Priamka %1 je rovnobežná s hranou %2; rovnobežku s hranou %2 vedieme bodom rezu %3.</source>
        <translation>Přímka %1 je rovnoběžná s hranou %2; rovnoběžku s hranou %2 vedeme bodem řezu %3.</translation>
    </message>
    <message>
        <source>Predĺžime stranu rezu %1 a hranu %2 do ich priesečníka.</source>
        <translation>Prodloužíme stranu řezu %1 a hranu %2 do jejich průsečíku.</translation>
    </message>
    <message>
        <source>Predĺžime priamku %1 a hranu %2 do ich priesečníka.</source>
        <translation>Prodloužíme přímku %1 a hranu %2 do jejich průsečíku.</translation>
    </message>
</context>
<context>
    <name>InputModes</name>
    <message>
        <source>bod</source>
        <translation>bod</translation>
    </message>
    <message>
        <source>Tri body na priamke neurčujú rovinu!</source>
        <translation>Tři body na přímce neurčují rovinu!</translation>
    </message>
    <message>
        <source>Nejaký alebo všetky musíte zrušiť</source>
        <translation>Některý z nich nebo všechny musíte zrušit</translation>
    </message>
    <message>
        <source>označenie</source>
        <translation>označení</translation>
    </message>
    <message>
        <source>Zadané body roviny.</source>
        <translation>Zadané body roviny.</translation>
    </message>
    <message>
        <source>Prehrávanie postupu: krok %1 z %2</source>
        <translation>Přehrávání postupu: krok %1 z %2</translation>
    </message>
    <message>
        <source>Šípky, medzerník, PgUp a PgDn, Home a End: ďalší a predošlý krok. Esc alebo F5: koniec prehrávania.</source>
        <translation>Šipky, mezerník, PgUp a PgDn, Home a End: další a předchozí krok. Esc nebo F5: konec přehrávání.</translation>
    </message>
</context>
<context>
    <name>InstructionWindow</name>
    <message>
        <source>Inštrukcie</source>
        <translation>Instrukce</translation>
    </message>
    <message>
        <source>Všeob. informácie</source>
        <translation>Obecné informace</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Podľa situácie</source>
        <translation>Podle situace</translation>
    </message>
    <message>
        <source>Zobraziť všeobecný popis ovládania</source>
        <translation>Zobrazit obecný popis ovládání</translation>
    </message>
    <message>
        <source>Zobraziť pokyny pre momentálny stav</source>
        <translation>Zobrazit pokyny k právě prováděné činnosti</translation>
    </message>
    <message>
        <source>Stlačiť po prečítaní správy</source>
        <translation>Stisknout po přečtení zprávy</translation>
    </message>
    <message>
        <source>Po prečítaní stlačte Zrušiť.</source>
        <translation>Po přečtení stiskněte Zrušit.</translation>
    </message>
</context>
<context>
    <name>JsonReason</name>
    <message>
        <source>bez chyby</source>
        <translation>bez chyby</translation>
    </message>
    <message>
        <source>neukončený objekt</source>
        <translation>neukončený objekt</translation>
    </message>
    <message>
        <source>za názvom chýba dvojbodka</source>
        <translation>za názvem chybí dvojtečka</translation>
    </message>
    <message>
        <source>neukončené pole</source>
        <translation>neukončené pole</translation>
    </message>
    <message>
        <source>medzi hodnotami chýba čiarka</source>
        <translation>mezi hodnotami chybí čárka</translation>
    </message>
    <message>
        <source>neplatná hodnota</source>
        <translation>neplatná hodnota</translation>
    </message>
    <message>
        <source>text sa končí uprostred čísla</source>
        <translation>text končí uprostřed čísla</translation>
    </message>
    <message>
        <source>neplatné číslo</source>
        <translation>neplatné číslo</translation>
    </message>
    <message>
        <source>neplatný znak za spätnou lomkou</source>
        <translation>neplatný znak za zpětným lomítkem</translation>
    </message>
    <message>
        <source>neplatné kódovanie UTF-8</source>
        <translation>neplatné kódování UTF-8</translation>
    </message>
    <message>
        <source>neukončený reťazec</source>
        <translation>neukončený řetězec</translation>
    </message>
    <message>
        <source>za čiarkou chýba objekt</source>
        <translation>za čárkou chybí objekt</translation>
    </message>
    <message>
        <source>príliš hlboké vnorenie</source>
        <translation>příliš hluboké vnoření</translation>
    </message>
    <message>
        <source>príliš veľký dokument</source>
        <translation>příliš velký dokument</translation>
    </message>
    <message>
        <source>nadbytočné znaky na konci</source>
        <translation>nadbytečné znaky na konci</translation>
    </message>
    <message>
        <source>neznáma chyba</source>
        <translation>neznámá chyba</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>„%1“</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Zmazať všetko okrem %1 (%2)</source>
        <translation>Smazat vše kromě %1 (%2)</translation>
    </message>
    <message>
        <source>Poraď</source>
        <translation>Poraď</translation>
    </message>
    <message>
        <source>Urob celý</source>
        <translation>Udělej celý</translation>
    </message>
    <message>
        <source>Zadanie</source>
        <translation>Zadání</translation>
    </message>
    <message>
        <source>Všetky možnosti zadania sú vypnuté</source>
        <translation>Všechny možnosti zadání jsou vypnuté</translation>
    </message>
    <message>
        <source>Nemôžem zadať body, musíte ich zadať ručne, alebo zmeniť nastavenia</source>
        <translation>Nemohu zadat body, musíte je zadat ručně nebo změnit nastavení</translation>
    </message>
    <message>
        <source>Toto teleso nemá žiadnu zo zapnutých možností zadania</source>
        <translation>Toto těleso nemá žádnou ze zapnutých možností zadání</translation>
    </message>
    <message>
        <source>Má len: %1. Zadajte body ručne, alebo zmeňte nastavenia</source>
        <translation>Má jen: %1. Zadejte body ručně nebo změňte nastavení</translation>
    </message>
    <message>
        <source>Úlohu sa nepodarilo zadať</source>
        <translation>Úlohu se nepodařilo zadat</translation>
    </message>
    <message>
        <source>Skúste „Zadanie“ znova, alebo zadajte body ručne</source>
        <translation>Zkuste „Zadání“ znovu nebo zadejte body ručně</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>&amp;Súbor</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Otvoriť…</source>
        <translation>Otevřít…</translation>
    </message>
    <message>
        <source>Uložiť ako…</source>
        <translation>Uložit jako…</translation>
    </message>
    <message>
        <source>Uložiť len zadanie…</source>
        <translation>Uložit jen zadání…</translation>
    </message>
    <message>
        <source>Exportovať obrázok…</source>
        <translation>Exportovat obrázek…</translation>
    </message>
    <message>
        <source>Tlačiť…</source>
        <translation>Tisknout…</translation>
    </message>
    <message>
        <source>Pracovný list…</source>
        <translation>Pracovní list…</translation>
    </message>
    <message>
        <source>Prehrať postup</source>
        <translation>Přehrát postup</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Ú&amp;pravy</source>
        <translation>Ú&amp;pravy</translation>
    </message>
    <message>
        <source>Späť:</source>
        <translation>Zpět:</translation>
    </message>
    <message>
        <source>Znova:</source>
        <translation>Znovu:</translation>
    </message>
    <message>
        <source>&amp;Zobrazenie</source>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>Ukazovať zdanlivé priesečníky</source>
        <translation>Ukazovat zdánlivé průsečíky</translation>
    </message>
    <message>
        <source>Popisy vrcholov a bodov</source>
        <translation>Popisy vrcholů a bodů</translation>
    </message>
    <message>
        <source>Neviditeľné hrany čiarkovane</source>
        <translation>Neviditelné hrany čárkovaně</translation>
    </message>
    <message>
        <source>Vyplniť rez</source>
        <translation>Vybarvit řez</translation>
    </message>
    <message>
        <source>&amp;Teleso</source>
        <translation>&amp;Těleso</translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>&amp;Možnosti</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>Školský pohľad</source>
        <translation>Školní pohled</translation>
    </message>
    <message>
        <source>Otočený pohľad</source>
        <translation>Otočený pohled</translation>
    </message>
    <message>
        <source>Test pre triedu je uložený v súbore „%1“.</source>
        <translation>Test pro třídu je uložen v souboru „%1“.</translation>
    </message>
    <message>
        <source>Žiaci ho otvoria príkazom Súbor → Otvoriť… a výsledok uložia vedľa neho.</source>
        <translation>Žáci ho otevřou příkazem Soubor → Otevřít… a výsledek uloží vedle něj.</translation>
    </message>
    <message>
        <source>Test pre triedu…</source>
        <translation>Test pro třídu…</translation>
    </message>
    <message>
        <source>Výsledky triedy…</source>
        <translation>Výsledky třídy…</translation>
    </message>
    <message>
        <source>Nápoveda</source>
        <translation>Nápověda</translation>
    </message>
</context>
<context>
    <name>Mark</name>
    <message>
        <source>Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.</source>
        <translation>Bod byl zadán nesprávně. Přímky, na kterých ležel, se v prostoru neprotínají.</translation>
    </message>
    <message>
        <source>Bod nie je bodom rezu: neleží v rovine %1.</source>
        <translation>Bod není bodem řezu: neleží v rovině %1.</translation>
    </message>
    <message>
        <source>Bod nie je na hrane %1!</source>
        <translation>Bod není na hraně %1!</translation>
    </message>
    <message>
        <source>Celá hrana %1 patrí rezu: označte iba jej konce %2 a %3.</source>
        <translation>Celá hrana %1 patří do řezu: označte jen její krajní body %2 a %3.</translation>
    </message>
    <message>
        <source>Tento bod je už označený.</source>
        <translation>Tento bod je už označen.</translation>
    </message>
    <message>
        <source>Body neležia v jednej stene, úsečku rezu medzi nimi nekreslíme.</source>
        <translation>Body neleží v jedné stěně, úsečku řezu mezi nimi nerýsujeme.</translation>
    </message>
    <message>
        <source>Tieto dva body sú už spojené.</source>
        <translation>Tyto dva body jsou už spojeny.</translation>
    </message>
    <message>
        <source>Ďalší bod rezu sa už nedá zaznamenať. Spojte body, ktoré sú už označené.</source>
        <translation>Další bod řezu už nelze zaznamenat. Spojte body, které jsou už označeny.</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Test pre triedu</source>
        <translation>Test pro třídu</translation>
    </message>
    <message>
        <source>Test „%1“. Napíšte svoje meno a priezvisko: bude uložené vo výsledku testu.</source>
        <translation>Test „%1“. Napište své jméno a příjmení: bude uloženo ve výsledku testu.</translation>
    </message>
    <message>
        <source>Meno a priezvisko</source>
        <translation>Jméno a příjmení</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Stačí spojiť</source>
        <translation>Stačí spojit</translation>
    </message>
    <message>
        <source>Stačí robiť rovnobežky</source>
        <translation>Stačí rýsovat rovnoběžky</translation>
    </message>
    <message>
        <source>Je nutné predlžovať hranu</source>
        <translation>Je nutné prodlužovat hranu</translation>
    </message>
    <message>
        <source>Žiadne 2 body nie sú v jednej stene</source>
        <translation>Žádné 2 body nejsou v jedné stěně</translation>
    </message>
    <message>
        <source>Možnosti</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Zadávať z nasledujúcich možností:</source>
        <translation>Zadávat z následujících možností:</translation>
    </message>
    <message>
        <source>Najľahšie</source>
        <translation>Nejsnazší</translation>
    </message>
    <message>
        <source>Pri tomto type úlohy je nutný zložitý postup</source>
        <translation>U tohoto druhu úlohy je nutný složitý postup</translation>
    </message>
    <message>
        <source>Automaticky zadať body</source>
        <translation>Automaticky zadat body</translation>
    </message>
    <message>
        <source>Zadať body vždy pri novej kocke</source>
        <translation>Zadat body při každé nové úloze</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zavrieť okno a použiť zmeny</source>
        <translation>Zavřít okno a použít změny</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Zavrieť okno a ignorovať zmeny</source>
        <translation>Zavřít okno a zahodit změny</translation>
    </message>
    <message>
        <source>Zadať body vždy pri novej úlohe</source>
        <translation>Zadat body při každé nové úloze</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Rez telesa</source>
        <translation>Řez tělesa</translation>
    </message>
    <message>
        <source>zápis zlyhal</source>
        <translation>zápis selhal</translation>
    </message>
    <message>
        <source>Body roviny rezu ešte nie sú zadané.</source>
        <translation>Body roviny řezu ještě nejsou zadány.</translation>
    </message>
    <message>
        <source>Rez %1 rovinou %2:</source>
        <translation>Řez %1 rovinou %2:</translation>
    </message>
    <message>
        <source>Zadané body roviny rezu %1:</source>
        <translation>Zadané body roviny řezu %1:</translation>
    </message>
    <message>
        <source>obrázok SVG sa nedá vytvoriť</source>
        <translation>obrázek SVG nelze vytvořit</translation>
    </message>
    <message>
        <source>tlač sa nedá začať</source>
        <translation>tisk nelze zahájit</translation>
    </message>
    <message>
        <source>tlač zlyhala</source>
        <translation>tisk selhal</translation>
    </message>
    <message>
        <source>Obrázok PNG (*.png)</source>
        <translation>Obrázek PNG (*.png)</translation>
    </message>
    <message>
        <source>Vektorový obrázok SVG (*.svg)</source>
        <translation>Vektorový obrázek SVG (*.svg)</translation>
    </message>
    <message>
        <source>Strana A4 v PDF (*.pdf)</source>
        <translation>Stránka A4 v PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Exportovať obrázok</source>
        <translation>Exportovat obrázek</translation>
    </message>
    <message>
        <source>%1× (%2 × %3 bodov)</source>
        <translation>%1× (%2 × %3 pixelů)</translation>
    </message>
    <message>
        <source>Veľkosť obrázka</source>
        <translation>Velikost obrázku</translation>
    </message>
    <message>
        <source>Veľkosť obrázka PNG:</source>
        <translation>Velikost obrázku PNG:</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Tlačiť</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Obrázok sa nedá vytlačiť: %1.</source>
        <translation>Obrázek nelze vytisknout: %1.</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>Čas (s)</source>
        <translation>Čas (s)</translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Iné súbory</source>
        <translation>Jiné soubory</translation>
    </message>
    <message>
        <source>Dôvod</source>
        <translation>Důvod</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>Priečinok s výsledkami testu</source>
        <translation>Složka s výsledky testu</translation>
    </message>
    <message>
        <source>Výsledky testu</source>
        <translation>Výsledky testu</translation>
    </message>
    <message>
        <source>Konštrukcie (*.tovmar)</source>
        <translation>Konstrukce (*.tovmar)</translation>
    </message>
    <message>
        <source>Uložiť výsledky ako CSV</source>
        <translation>Uložit výsledky jako CSV</translation>
    </message>
    <message>
        <source>Tabuľka CSV (*.csv)</source>
        <translation>Tabulka CSV (*.csv)</translation>
    </message>
    <message>
        <source>Uložiť výsledky ako PDF</source>
        <translation>Uložit výsledky jako PDF</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Výsledky triedy</source>
        <translation>Výsledky třídy</translation>
    </message>
    <message>
        <source>Súbory, ktoré nie sú výsledkami tohto testu:</source>
        <translation>Soubory, které nejsou výsledky tohoto testu:</translation>
    </message>
    <message>
        <source>Priečinok…</source>
        <translation>Složka…</translation>
    </message>
    <message>
        <source>Súbory…</source>
        <translation>Soubory…</translation>
    </message>
    <message>
        <source>Uložiť CSV…</source>
        <translation>Uložit CSV…</translation>
    </message>
    <message>
        <source>Uložiť PDF…</source>
        <translation>Uložit PDF…</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Dvojklik alebo Enter na riadku prehrá súbor žiaka.</source>
        <translation>Dvojklik nebo Enter na řádku přehraje soubor žáka.</translation>
    </message>
</context>
<context>
    <name>ResultsPdf</name>
    <message>
        <source>d. M. yyyy</source>
        <translation>d. M. yyyy</translation>
    </message>
</context>
<context>
    <name>ResultsTable</name>
    <message>
        <source>áno</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>%1, typ %2 (úloha %3)</source>
        <translation>%1, druh %2 (úloha %3)</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Úloha</source>
        <translation>Úloha</translation>
    </message>
    <message>
        <source>Hotový</source>
        <translation>Hotový</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Kroky</source>
        <translation>Kroky</translation>
    </message>
    <message>
        <source>Odmietnuté označenia</source>
        <translation>Odmítnutá označení</translation>
    </message>
    <message>
        <source>Vrátené označenia</source>
        <translation>Vrácená označení</translation>
    </message>
    <message>
        <source>Ukončený predčasne</source>
        <translation>Ukončen předčasně</translation>
    </message>
    <message>
        <source>Upozornenie</source>
        <translation>Upozornění</translation>
    </message>
    <message numerus="yes">
        <source>Test „%1“: %n výsledkov</source>
        <translation>
            <numerusform>Test „%1“: %n výsledek</numerusform>
            <numerusform>Test „%1“: %n výsledky</numerusform>
            <numerusform>Test „%1“: %n výsledků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n iných súborov</source>
        <translation>
            <numerusform>%n jiný soubor</numerusform>
            <numerusform>%n jiné soubory</numerusform>
            <numerusform>%n jiných souborů</numerusform>
        </translation>
    </message>
    <message>
        <source>Test bol ukončený predčasne. Čas: %1.</source>
        <translation>Test byl ukončen předčasně. Čas: %1.</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>Bod %1 leží mimo obrázka, preto som obrázok zmenšil.</source>
        <translation>Bod %1 leží mimo obrázek, proto jsem obrázek zmenšil.</translation>
    </message>
    <message>
        <source>Body %1 ležia mimo obrázka, preto som obrázok zmenšil.</source>
        <translation>Body %1 leží mimo obrázek, proto jsem obrázek zmenšil.</translation>
    </message>
</context>
<context>
    <name>SectionWords</name>
    <message>
        <source>trojuholník</source>
        <translation>trojúhelník</translation>
    </message>
    <message>
        <source>štvoruholník</source>
        <translation>čtyřúhelník</translation>
    </message>
    <message>
        <source>päťuholník</source>
        <translation>pětiúhelník</translation>
    </message>
    <message>
        <source>šesťuholník</source>
        <translation>šestiúhelník</translation>
    </message>
    <message>
        <source>sedemuholník</source>
        <translation>sedmiúhelník</translation>
    </message>
    <message>
        <source>osemuholník</source>
        <translation>osmiúhelník</translation>
    </message>
    <message>
        <source>%1-uholník</source>
        <translation>%1-úhelník</translation>
    </message>
    <message>
        <source>Rez: %1 %2.</source>
        <translation>Řez: %1 %2.</translation>
    </message>
</context>
<context>
    <name>Solid</name>
    <message>
        <source>teleso musí mať aspoň 4 vrcholy a 4 steny</source>
        <translation>těleso musí mít aspoň 4 vrcholy a 4 stěny</translation>
    </message>
    <message>
        <source>stena %1 má menej ako 3 vrcholy</source>
        <translation>stěna %1 má méně než 3 vrcholy</translation>
    </message>
    <message>
        <source>stena %1 obsahuje vrchol %2, ktorý teleso nemá</source>
        <translation>stěna %1 obsahuje vrchol %2, který těleso nemá</translation>
    </message>
    <message>
        <source>stena %1 prechádza vrcholom %2 dvakrát</source>
        <translation>stěna %1 prochází vrcholem %2 dvakrát</translation>
    </message>
    <message>
        <source>stena %1 má nulový obsah</source>
        <translation>stěna %1 má nulový obsah</translation>
    </message>
    <message>
        <source>stena %1 neleží v rovine</source>
        <translation>stěna %1 neleží v rovině</translation>
    </message>
    <message>
        <source>stena %1 nie je konvexný mnohouholník</source>
        <translation>stěna %1 není konvexní mnohoúhelník</translation>
    </message>
    <message>
        <source>stena %1 ide zvonka v smere hodinových ručičiek</source>
        <translation>stěna %1 je zvenku orientována ve směru hodinových ručiček</translation>
    </message>
    <message>
        <source>teleso nie je konvexné pri stene %1</source>
        <translation>těleso není konvexní u stěny %1</translation>
    </message>
    <message>
        <source>počet stien pri hrane %1-%2 je %3, má byť 2</source>
        <translation>počet stěn u hrany %1-%2 je %3, má být 2</translation>
    </message>
    <message>
        <source>obe steny pri hrane %1-%2 ju prechádzajú tým istým smerom</source>
        <translation>obě stěny u hrany %1-%2 ji procházejí stejným směrem</translation>
    </message>
    <message>
        <source>vrchol %1 neleží v žiadnej stene</source>
        <translation>vrchol %1 neleží v žádné stěně</translation>
    </message>
    <message>
        <source>počet vrcholov - hrán + stien je %1, má byť 2</source>
        <translation>počet vrcholů - hran + stěn je %1, má být 2</translation>
    </message>
</context>
<context>
    <name>SolidJson</name>
    <message>
        <source>chýba údaj „%1“</source>
        <translation>chybí údaj „%1“</translation>
    </message>
    <message>
        <source>údaj „%1“ má nesprávnu hodnotu</source>
        <translation>údaj „%1“ má nesprávnou hodnotu</translation>
    </message>
    <message>
        <source>počet %1 telesa je %2, má byť %3</source>
        <translation>počet %1 tělesa je %2, má být %3</translation>
    </message>
    <message>
        <source>neznáme teleso „%1“</source>
        <translation>neznámé těleso „%1“</translation>
    </message>
    <message>
        <source>rozmerov</source>
        <translation>rozměrů</translation>
    </message>
    <message>
        <source>rozmer telesa %1 nie je od %2 do %3</source>
        <translation>rozměr tělesa %1 není v rozmezí od %2 do %3</translation>
    </message>
    <message>
        <source>vrcholov</source>
        <translation>vrcholů</translation>
    </message>
    <message>
        <source>stien</source>
        <translation>stěn</translation>
    </message>
    <message>
        <source>vrchol %1 nezodpovedá názvu a rozmerom telesa</source>
        <translation>vrchol %1 neodpovídá názvu a rozměrům tělesa</translation>
    </message>
    <message>
        <source>stena %1 nezodpovedá názvu a rozmerom telesa</source>
        <translation>stěna %1 neodpovídá názvu a rozměrům tělesa</translation>
    </message>
    <message>
        <source>rozmery nie sú rozmermi telesa „%1“</source>
        <translation>rozměry nejsou rozměry tělesa „%1“</translation>
    </message>
</context>
<context>
    <name>SolidWords</name>
    <message>
        <source>Kocka</source>
        <translation>Krychle</translation>
    </message>
    <message>
        <source>Nová kocka</source>
        <translation>Nová krychle</translation>
    </message>
    <message>
        <source>kocky</source>
        <translation>krychle</translation>
    </message>
    <message>
        <source>kocka</source>
        <translation>krychle</translation>
    </message>
    <message>
        <source>kocky s hranou dĺžky %1</source>
        <translation>krychle s hranou délky %1</translation>
    </message>
    <message>
        <source>Kváder</source>
        <translation>Kvádr</translation>
    </message>
    <message>
        <source>Nový kváder</source>
        <translation>Nový kvádr</translation>
    </message>
    <message>
        <source>kvádra</source>
        <translation>kvádru</translation>
    </message>
    <message>
        <source>kváder</source>
        <translation>kvádr</translation>
    </message>
    <message>
        <source>kvádra s hranami dĺžok %1, %2, %3</source>
        <translation>kvádru s hranami délek %1, %2, %3</translation>
    </message>
    <message>
        <source>Pravidelný trojboký hranol</source>
        <translation>Pravidelný trojboký hranol</translation>
    </message>
    <message>
        <source>Nový hranol</source>
        <translation>Nový hranol</translation>
    </message>
    <message>
        <source>hranola</source>
        <translation>hranolu</translation>
    </message>
    <message>
        <source>trojboký hranol</source>
        <translation>trojboký hranol</translation>
    </message>
    <message>
        <source>pravidelného trojbokého hranola s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation>pravidelného trojbokého hranolu s podstavnou hranou délky %1 a výškou %2</translation>
    </message>
    <message>
        <source>Pravidelný päťboký hranol</source>
        <translation>Pravidelný pětiboký hranol</translation>
    </message>
    <message>
        <source>päťboký hranol</source>
        <translation>pětiboký hranol</translation>
    </message>
    <message>
        <source>pravidelného päťbokého hranola s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation>pravidelného pětibokého hranolu s podstavnou hranou délky %1 a výškou %2</translation>
    </message>
    <message>
        <source>Pravidelný šesťboký hranol</source>
        <translation>Pravidelný šestiboký hranol</translation>
    </message>
    <message>
        <source>šesťboký hranol</source>
        <translation>šestiboký hranol</translation>
    </message>
    <message>
        <source>pravidelného šesťbokého hranola s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation>pravidelného šestibokého hranolu s podstavnou hranou délky %1 a výškou %2</translation>
    </message>
    <message>
        <source>Pravidelný trojboký ihlan</source>
        <translation>Pravidelný trojboký jehlan</translation>
    </message>
    <message>
        <source>Nový ihlan</source>
        <translation>Nový jehlan</translation>
    </message>
    <message>
        <source>ihlana</source>
        <translation>jehlanu</translation>
    </message>
    <message>
        <source>trojboký ihlan</source>
        <translation>trojboký jehlan</translation>
    </message>
    <message>
        <source>pravidelného trojbokého ihlana s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation>pravidelného trojbokého jehlanu s podstavnou hranou délky %1 a výškou %2</translation>
    </message>
    <message>
        <source>Pravidelný štvorboký ihlan</source>
        <translation>Pravidelný čtyřboký jehlan</translation>
    </message>
    <message>
        <source>štvorboký ihlan</source>
        <translation>čtyřboký jehlan</translation>
    </message>
    <message>
        <source>pravidelného štvorbokého ihlana s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation>pravidelného čtyřbokého jehlanu s podstavnou hranou délky %1 a výškou %2</translation>
    </message>
    <message>
        <source>Pravidelný šesťboký ihlan</source>
        <translation>Pravidelný šestiboký jehlan</translation>
    </message>
    <message>
        <source>šesťboký ihlan</source>
        <translation>šestiboký jehlan</translation>
    </message>
    <message>
        <source>pravidelného šesťbokého ihlana s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation>pravidelného šestibokého jehlanu s podstavnou hranou délky %1 a výškou %2</translation>
    </message>
    <message>
        <source>Pravidelný štvorboký zrezaný ihlan</source>
        <translation>Pravidelný čtyřboký komolý jehlan</translation>
    </message>
    <message>
        <source>Nový zrezaný ihlan</source>
        <translation>Nový komolý jehlan</translation>
    </message>
    <message>
        <source>zrezaného ihlana</source>
        <translation>komolého jehlanu</translation>
    </message>
    <message>
        <source>zrezaný ihlan</source>
        <translation>komolý jehlan</translation>
    </message>
    <message>
        <source>pravidelného štvorbokého zrezaného ihlana s podstavnými hranami dĺžok %1 a %2 a výškou %3</source>
        <translation>pravidelného čtyřbokého komolého jehlanu s podstavnými hranami délek %1 a %2 a výškou %3</translation>
    </message>
    <message>
        <source>Pravidelný štvorsten</source>
        <translation>Pravidelný čtyřstěn</translation>
    </message>
    <message>
        <source>Nový štvorsten</source>
        <translation>Nový čtyřstěn</translation>
    </message>
    <message>
        <source>štvorstena</source>
        <translation>čtyřstěnu</translation>
    </message>
    <message>
        <source>štvorsten</source>
        <translation>čtyřstěn</translation>
    </message>
    <message>
        <source>pravidelného štvorstena s hranou dĺžky %1</source>
        <translation>pravidelného čtyřstěnu s hranou délky %1</translation>
    </message>
    <message>
        <source>Vlastné teleso</source>
        <translation>Vlastní těleso</translation>
    </message>
    <message>
        <source>Nové teleso</source>
        <translation>Nové těleso</translation>
    </message>
    <message>
        <source>telesa</source>
        <translation>tělesa</translation>
    </message>
    <message>
        <source>vlastné teleso</source>
        <translation>vlastní těleso</translation>
    </message>
    <message>
        <source>telesa zo súboru</source>
        <translation>tělesa ze souboru</translation>
    </message>
</context>
<context>
    <name>SolverStep</name>
    <message>
        <source>3 body rezu sú v jednej stene, teda rez %1 je presne táto stena.</source>
        <translation>3 body řezu leží v jedné stěně, takže řezem %1 je právě tato stěna.</translation>
    </message>
    <message>
        <source>2 body rezu sú na hrane, teda táto hrana patrí rezu celá.</source>
        <translation>2 body řezu leží na hraně, takže tato hrana patří do řezu celá.</translation>
    </message>
    <message>
        <source>Spojil som 2 body rezu v jednej stene.</source>
        <translation>Spojil jsem 2 body řezu v jedné stěně.</translation>
    </message>
    <message>
        <source>Úsečka rezu v stene je rovnobežná s hranou tejto steny, takže rovina rezu je s tou hranou rovnobežná a susednú stenu pri nej pretína v rovnobežke s ňou. Tú som viedol bodom rezu v susednej stene.</source>
        <translation>Úsečka řezu ve stěně je rovnoběžná s hranou této stěny, takže rovina řezu je s touto hranou rovnoběžná a sousední stěnu u této hrany protíná v rovnoběžce s ní. Tu jsem vedl bodem řezu v sousední stěně.</translation>
    </message>
    <message>
        <source>Dva body rezu na hranách %1 so spoločným vrcholom neležia v jednej stene. Ich spojnica leží v rovine týchto dvoch hrán, ktorá pretína rovinu protiľahlej steny v priamke cez druhé konce hrán. Kde sa tieto priamky pretnú, leží bod roviny rezu v rovine tej steny. S ďalším takým bodom určuje priamku rezu v tej rovine a predĺžením hrán z nej vychádza ďalší bod rezu.</source>
        <translation>Dva body řezu na hranách %1 se společným vrcholem neleží v jedné stěně. Jejich spojnice leží v rovině těchto dvou hran, která protíná rovinu protilehlé stěny v přímce procházející druhými krajními body hran. Tam, kde se tyto přímky protnou, leží bod roviny řezu v rovině této stěny. S dalším takovým bodem určuje průsečnici roviny řezu s touto rovinou a z ní prodloužením hran vychází další bod řezu.</translation>
    </message>
    <message>
        <source>Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina určená hranou jedného zadaného bodu a druhým zadaným bodom. Tá hrana je rovnobežná so stenou druhého bodu, a tak pomocná rovina pretína túto stenu v rovnobežke s hranou vedenej druhým bodom (rovina vedená priamkou rovnobežnou s inou rovinou ju pretína v rovnobežke s touto priamkou).</source>
        <translation>Žádné dva zadané body neleží v jedné stěně %1, proto pomůže pomocná rovina určená hranou, na níž leží jeden zadaný bod, a druhým zadaným bodem. Tato hrana je rovnoběžná se stěnou druhého bodu, a tak pomocná rovina protíná tuto stěnu v rovnoběžce s touto hranou vedené druhým bodem (rovina proložená přímkou rovnoběžnou s jinou rovinou ji protíná v rovnoběžce s touto přímkou).</translation>
    </message>
    <message>
        <source>Rovnobežka pretína hranu steny v bode pomocnej roviny, ktorý leží aj v rovine steny s tretím zadaným bodom; v tej rovine leží aj koniec hrany prvého bodu. Ich spojnica je priesečnica pomocnej roviny s rovinou tejto steny (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation>Rovnoběžka protíná hranu stěny v bodě pomocné roviny, který leží i v rovině stěny se třetím zadaným bodem; v této rovině leží i krajní bod hrany, na níž leží první bod. Jejich spojnice je průsečnice pomocné roviny s rovinou této stěny (dva společné body dvou rovin určují jejich průsečnici).</translation>
    </message>
    <message>
        <source>Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina cez dva zadané body rovnobežná s bočnými hranami. Podstavu pretína v priamke priemetov týchto bodov, ktoré som dostal posunutím bodov v smere bočných hrán do podstavy (rovnobežné priamky ležia v jednej rovine).</source>
        <translation>Žádné dva zadané body neleží v jedné stěně %1, proto pomůže pomocná rovina procházející dvěma zadanými body a rovnoběžná s bočními hranami. Podstavu protíná v přímce průmětů těchto bodů, které jsem dostal posunutím bodů ve směru bočních hran do podstavy (rovnoběžné přímky leží v jedné rovině).</translation>
    </message>
    <message>
        <source>Priamka dvoch bodov roviny rezu pretína rovinu steny %1 v bode, ktorý nájde pomocná rovina vedená touto priamkou: kde jej priesečnica s rovinou steny pretína tú priamku, leží bod roviny rezu v rovine steny. S ďalším bodom rezu v tej rovine určuje priamku rezu v nej.</source>
        <translation>Přímka dvou bodů roviny řezu protíná rovinu stěny %1 v bodě, který najde pomocná rovina vedená touto přímkou: kde její průsečnice s rovinou stěny protíná tuto přímku, leží bod roviny řezu v rovině stěny. S dalším bodem řezu v této rovině určuje přímku řezu v ní.</translation>
    </message>
    <message>
        <source>Ďalšiu stranu rezu som dostal ako rovnobežku so stranou rezu v protiľahlej stene (dve rovnobežné roviny pretína tretia rovina v rovnobežných priamkach).</source>
        <translation>Další stranu řezu jsem dostal jako rovnoběžku se stranou řezu v protilehlé stěně (dvě rovnoběžné roviny protíná třetí rovina v rovnoběžných přímkách).</translation>
    </message>
    <message>
        <source>Niekedy treba predĺžiť hranu %1 a stranu rezu, ktorá leží s ňou v jednej stene; ich priesečník je bod roviny rezu (mimo %1). Leží na priamke strany rezu, teda v rovine rezu, a na priamke hrany, teda aj v rovine susednej steny pri tejto hrane. Ten už stačí spojiť s bodom rezu v susednej stene.</source>
        <translation>Někdy je třeba prodloužit hranu %1 a stranu řezu, která s ní leží v jedné stěně; jejich průsečík je bod roviny řezu (vně %1). Leží na přímce strany řezu, tedy v rovině řezu, a na přímce hrany, tedy i v rovině sousední stěny u této hrany. Ten už stačí spojit s bodem řezu v sousední stěně.</translation>
    </message>
    <message>
        <source>Priamka prvých dvoch zadaných bodov a priesečnica z predošlého kroku ležia v pomocnej rovine a pretínajú sa v bode, ktorý patrí rovine rezu (leží na priamke zadaných bodov) aj rovine steny s tretím bodom (leží na priesečnici).</source>
        <translation>Přímka prvních dvou zadaných bodů a průsečnice z předchozího kroku leží v pomocné rovině a protínají se v bodě, který patří rovině řezu (leží na přímce zadaných bodů) i rovině stěny se třetím bodem (leží na průsečnici).</translation>
    </message>
    <message>
        <source>Priesečník oboch priamok v podstave leží v oboch pomocných rovinách, a tak aj rovnobežka s bočnými hranami vedená ním. Tá pretína priamku dvoch zadaných bodov prvej pomocnej roviny v bode roviny rezu (leží na priamke zadaných bodov), ktorý leží aj v druhej pomocnej rovine (leží na tejto rovnobežke).</source>
        <translation>Průsečík obou přímek v podstavě leží v obou pomocných rovinách, a proto v nich leží i rovnoběžka s bočními hranami vedená tímto průsečíkem. Ta protíná přímku dvou zadaných bodů první pomocné roviny v bodě roviny řezu (leží na přímce zadaných bodů), který leží i ve druhé pomocné rovině (leží na této rovnoběžce).</translation>
    </message>
    <message>
        <source>Získaný bod roviny rezu a zvyšný zadaný bod ležia v rovine rezu aj v rovine, ktorá obsahuje ďalšiu hranu, takže ich spojnica je priesečnicou týchto dvoch rovín; kde pretína túto hranu, leží ďalší bod rezu. Pokračovanie je už ľahšie.</source>
        <translation>Získaný bod roviny řezu a zbývající zadaný bod leží v rovině řezu i v rovině, která obsahuje další hranu, takže jejich spojnice je průsečnicí těchto dvou rovin; tam, kde protíná tuto hranu, leží další bod řezu. Pokračování je už snazší.</translation>
    </message>
    <message>
        <source>Druhá pomocná rovina prechádza bočnou hranou a zvyšným zadaným bodom. Podstavu pretína v priamke cez pätu tejto hrany a priemet tohto bodu (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation>Druhá pomocná rovina prochází boční hranou a zbývajícím zadaným bodem. Podstavu protíná v přímce procházející krajním bodem této hrany v podstavě a průmětem tohoto bodu (dva společné body dvou rovin určují jejich průsečnici).</translation>
    </message>
    <message>
        <source>Roviny dvoch stien %1, ktoré nemajú spoločnú hranu a nie sú rovnobežné, sa pretínajú v priamke. Určujú ju dva jej body, v každom z ktorých sa pretínajú dve priamky jednej roviny, jedna v rovine prvej steny a druhá v rovine druhej steny, alebo jeden taký bod a smer dvoch rovnobežných priamok, jednej v rovine prvej steny a druhej v rovine druhej steny. Tri roviny, ktoré sa po dvoch pretínajú v troch rôznych priamkach, sa pretínajú v jednom bode alebo v troch rovnobežných priamkach. Priamka rezu v rovine jednej steny preto túto priamku pretína v bode roviny rezu, ktorý leží aj v rovine druhej steny, alebo je s ňou rovnobežná, a potom je s ňou rovnobežná aj priamka rezu v rovine druhej steny.</source>
        <translation>Roviny dvou stěn %1, které nemají společnou hranu a nejsou rovnoběžné, se protínají v přímce. Určují ji dva její body, v každém z nichž se protínají dvě přímky jedné roviny, jedna v rovině první stěny a druhá v rovině druhé stěny, nebo jeden takový bod a směr dvou rovnoběžných přímek, jedné v rovině první stěny a druhé v rovině druhé stěny. Tři roviny, které se po dvou protínají ve třech různých přímkách, se protínají v jednom bodě nebo ve třech rovnoběžných přímkách. Přímka řezu v rovině jedné stěny proto tuto přímku protíná v bodě roviny řezu, který leží i v rovině druhé stěny, nebo je s ní rovnoběžná, a pak je s ní rovnoběžná i přímka řezu v rovině druhé stěny.</translation>
    </message>
</context>
<context>
    <name>StepWords</name>
    <message>
        <source>priamka %1</source>
        <translation>přímka %1</translation>
    </message>
    <message>
        <source>rovnobežka s hranou %1</source>
        <translation>rovnoběžka s hranou %1</translation>
    </message>
    <message>
        <source>rovnobežka s hranou %1 cez %2</source>
        <translation>rovnoběžka s hranou %1 vedená bodem %2</translation>
    </message>
    <message>
        <source>pomocná priamka</source>
        <translation>pomocná přímka</translation>
    </message>
    <message>
        <source>priamka cez %1</source>
        <translation>přímka procházející bodem %1</translation>
    </message>
    <message>
        <source>bod rezu vo vrchole %1</source>
        <translation>bod řezu ve vrcholu %1</translation>
    </message>
    <message>
        <source>bod rezu %1 na hrane %2</source>
        <translation>bod řezu %1 na hraně %2</translation>
    </message>
    <message>
        <source>strana rezu %1</source>
        <translation>strana řezu %1</translation>
    </message>
    <message>
        <source>strana rezu</source>
        <translation>strana řezu</translation>
    </message>
    <message>
        <source> v stene %1</source>
        <translation> ve stěně %1</translation>
    </message>
    <message>
        <source> Nakreslené: </source>
        <translation> Narýsováno: </translation>
    </message>
    <message>
        <source> na hrane %1</source>
        <translation> na hraně %1</translation>
    </message>
    <message>
        <source>rovnobežka so stranou rezu %1 cez %2</source>
        <translation>rovnoběžka se stranou řezu %1 bodem %2</translation>
    </message>
    <message>
        <source>Druhá pomocná rovina prechádza bočnou hranou a zadaným bodom %1. Podstavu pretína v priamke cez pätu tejto hrany a priemet bodu %1 (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation>Druhá pomocná rovina prochází boční hranou a zadaným bodem %1. Podstavu protíná v přímce procházející krajním bodem této hrany v podstavě a průmětem bodu %1 (dva společné body dvou rovin určují jejich průsečnici).</translation>
    </message>
    <message>
        <source>bod roviny rezu %1</source>
        <translation>bod roviny řezu %1</translation>
    </message>
    <message>
        <source>pomocný bod %1</source>
        <translation>pomocný bod %1</translation>
    </message>
    <message>
        <source>Získaný bod roviny rezu %1 a zadaný bod %2 ležia v rovine rezu aj v rovine, ktorá obsahuje ďalšiu hranu, takže ich spojnica je priesečnicou týchto dvoch rovín; kde pretína túto hranu, leží ďalší bod rezu. Pokračovanie je už ľahšie.</source>
        <translation>Získaný bod roviny řezu %1 a zadaný bod %2 leží v rovině řezu i v rovině, která obsahuje další hranu, takže jejich spojnice je průsečnicí těchto dvou rovin; tam, kde protíná tuto hranu, leží další bod řezu. Pokračování je už snazší.</translation>
    </message>
    <message>
        <source>rovnobežka s priamkou %1 cez %2</source>
        <translation>rovnoběžka s přímkou %1 bodem %2</translation>
    </message>
    <message>
        <source>Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina %2 určená hranou %3 zadaného bodu %4 a zadaným bodom %5. Hrana %3 je rovnobežná so stenou %6, v ktorej leží bod %5, a tak pomocná rovina pretína túto stenu v rovnobežke s hranou %3 vedenej bodom %5 (rovina vedená priamkou rovnobežnou s inou rovinou ju pretína v rovnobežke s touto priamkou).</source>
        <translation>Žádné dva zadané body neleží v jedné stěně %1, proto pomůže pomocná rovina %2 určená hranou %3, na níž leží zadaný bod %4, a zadaným bodem %5. Hrana %3 je rovnoběžná se stěnou %6, v níž leží bod %5, a tak pomocná rovina protíná tuto stěnu v rovnoběžce s hranou %3 vedené bodem %5 (rovina proložená přímkou rovnoběžnou s jinou rovinou ji protíná v rovnoběžce s touto přímkou).</translation>
    </message>
    <message>
        <source>Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina %2 cez dva zadané body rovnobežná s bočnými hranami. Podstavu pretína v priamke priemetov týchto bodov, ktoré som dostal posunutím bodov v smere bočných hrán do podstavy (rovnobežné priamky ležia v jednej rovine).</source>
        <translation>Žádné dva zadané body neleží v jedné stěně %1, proto pomůže pomocná rovina %2 procházející dvěma zadanými body a rovnoběžná s bočními hranami. Podstavu protíná v přímce průmětů těchto bodů, které jsem dostal posunutím bodů ve směru bočních hran do podstavy (rovnoběžné přímky leží v jedné rovině).</translation>
    </message>
    <message>
        <source>Druhá pomocná rovina %2 prechádza bočnou hranou a zadaným bodom %1. Podstavu pretína v priamke cez pätu tejto hrany a priemet bodu %1 (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation>Druhá pomocná rovina %2 prochází boční hranou a zadaným bodem %1. Podstavu protíná v přímce procházející krajním bodem této hrany v podstavě a průmětem bodu %1 (dva společné body dvou rovin určují jejich průsečnici).</translation>
    </message>
    <message>
        <source>Druhá pomocná rovina %1 prechádza bočnou hranou a zvyšným zadaným bodom. Podstavu pretína v priamke cez pätu tejto hrany a priemet tohto bodu (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation>Druhá pomocná rovina %1 prochází boční hranou a zbývajícím zadaným bodem. Podstavu protíná v přímce procházející krajním bodem této hrany v podstavě a průmětem tohoto bodu (dva společné body dvou rovin určují jejich průsečnici).</translation>
    </message>
    <message>
        <source>Rovnobežka pretína hranu %1 v bode %2 pomocnej roviny %3, ktorý leží aj v rovine steny %4 so zadaným bodom %5; v tej rovine leží aj vrchol %6 hrany %7. Priamka %6%2 je priesečnica pomocnej roviny s rovinou steny %4 (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation>Rovnoběžka protíná hranu %1 v bodě %2 pomocné roviny %3, který leží i v rovině stěny %4 se zadaným bodem %5; v této rovině leží i vrchol %6 hrany %7. Přímka %6%2 je průsečnice pomocné roviny s rovinou stěny %4 (dva společné body dvou rovin určují jejich průsečnici).</translation>
    </message>
    <message>
        <source>Priamka %1 zadaných bodov a priesečnica %2 ležia v pomocnej rovine %3 a pretínajú sa v bode %4, ktorý patrí rovine rezu (leží na priamke %1) aj rovine steny %5 so zadaným bodom %6 (leží na priesečnici %2).</source>
        <translation>Přímka %1 zadaných bodů a průsečnice %2 leží v pomocné rovině %3 a protínají se v bodě %4, který patří rovině řezu (leží na přímce %1) i rovině stěny %5 se zadaným bodem %6 (leží na průsečnici %2).</translation>
    </message>
    <message>
        <source>Priesečník %1 priamok %2 a %3 v podstave leží v oboch pomocných rovinách %4 a %5, a tak aj rovnobežka s bočnými hranami vedená ním. Tá pretína priamku %6 zadaných bodov prvej pomocnej roviny v bode %7 roviny rezu (leží na priamke %6), ktorý leží aj v druhej pomocnej rovine (leží na tejto rovnobežke).</source>
        <translation>Průsečík %1 přímek %2 a %3 v podstavě leží v obou pomocných rovinách %4 a %5, a proto v nich leží i rovnoběžka s bočními hranami vedená tímto průsečíkem. Ta protíná přímku %6 zadaných bodů první pomocné roviny v bodě %7 roviny řezu (leží na přímce %6), který leží i ve druhé pomocné rovině (leží na této rovnoběžce).</translation>
    </message>
</context>
<context>
    <name>TaskWords</name>
    <message>
        <source>Zostrojte rez %1 rovinou %2.</source>
        <translation>Sestrojte řez %1 rovinou %2.</translation>
    </message>
    <message>
        <source>%1 je stred hrany %2.</source>
        <translation>%1 je střed hrany %2.</translation>
    </message>
    <message>
        <source>%1,%2</source>
        <comment>a ratio&apos;s part: whole, decimal comma, hundredths</comment>
        <translation>%1,%2</translation>
    </message>
</context>
<context>
    <name>TestSession</name>
    <message>
        <source>Test sa začal: „Poraď“ a „Urob celý“ sú vypnuté.</source>
        <translation>Test začal: „Poraď“ a „Udělej celý“ jsou vypnuté.</translation>
    </message>
    <message>
        <source>Počíta sa čas, kroky a odmietnuté a vrátené označenia.</source>
        <translation>Počítá se čas, kroky a odmítnutá a vrácená označení.</translation>
    </message>
    <message>
        <source>Ukončiť test? „Poraď“ a „Urob celý“ budú znova zapnuté a nedokončený test sa do súboru nezapíše.</source>
        <translation>Ukončit test? „Poraď“ a „Udělej celý“ budou znovu zapnuté a nedokončený test se do souboru nezapíše.</translation>
    </message>
    <message>
        <source>Ukončiť test? Vo výsledku bude zapísané, že bol ukončený predčasne, a dokončiť sa už nebude dať.</source>
        <translation>Ukončit test? Ve výsledku bude zapsáno, že byl ukončen předčasně, a dokončit ho už nepůjde.</translation>
    </message>
    <message>
        <source>Test je ukončený predčasne.</source>
        <translation>Test je ukončen předčasně.</translation>
    </message>
    <message>
        <source>Uložte výsledok príkazom Súbor → Uložiť.</source>
        <translation>Uložte výsledek příkazem Soubor → Uložit.</translation>
    </message>
    <message>
        <source>Test „%1“ sa začal. Meno: %2.</source>
        <translation>Test „%1“ začal. Jméno: %2.</translation>
    </message>
    <message>
        <source>„Poraď“, „Urob celý“, nová úloha, iné teleso a otváranie súborov sú vypnuté. Test ukončíte v ponuke Súbor → Test, výsledok uložíte príkazom Súbor → Uložiť.</source>
        <translation>„Poraď“, „Udělej celý“, nová úloha, jiné těleso a otevírání souborů jsou vypnuté. Test ukončíte v nabídce Soubor → Test, výsledek uložíte příkazem Soubor → Uložit.</translation>
    </message>
</context>
<context>
    <name>TestSummary</name>
    <message>
        <source>%1 h %2 min %3 s</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Test je hotový. Čas: %1.</source>
        <translation>Test je hotov. Čas: %1.</translation>
    </message>
    <message>
        <source>Test nie je dokončený. Čas doteraz: %1.</source>
        <translation>Test není dokončen. Čas zatím: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n krokov</source>
        <translation>
            <numerusform>%n krok</numerusform>
            <numerusform>%n kroky</numerusform>
            <numerusform>%n kroků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n odmietnutých označení</source>
        <translation>
            <numerusform>%n odmítnuté označení</numerusform>
            <numerusform>%n odmítnutá označení</numerusform>
            <numerusform>%n odmítnutých označení</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n vrátených označení</source>
        <translation>
            <numerusform>%n vrácené označení</numerusform>
            <numerusform>%n vrácená označení</numerusform>
            <numerusform>%n vrácených označení</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Program nakreslil %n krokov riešenia ešte pred začiatkom testu.</source>
        <translation>
            <numerusform>Program narýsoval %n krok řešení ještě před začátkem testu.</numerusform>
            <numerusform>Program narýsoval %n kroky řešení ještě před začátkem testu.</numerusform>
            <numerusform>Program narýsoval %n kroků řešení ještě před začátkem testu.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>Nenašli sa tieto súbory s inštrukciami:</source>
        <translation>Nenašly se tyto soubory s instrukcemi:</translation>
    </message>
    <message>
        <source>Hľadali sa v týchto priečinkoch:</source>
        <translation>Hledaly se v těchto složkách:</translation>
    </message>
    <message>
        <source>Tieto súbory s inštrukciami sa nedajú prečítať:</source>
        <translation>Tyto soubory s instrukcemi nelze přečíst:</translation>
    </message>
    <message>
        <source>Program pokračuje, chýbajúce pokyny sa nezobrazia.</source>
        <translation>Program pokračuje, chybějící pokyny se nezobrazí.</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Priamky sa v priestore nepretínajú – sú mimobežné.</source>
        <translation>Přímky se v prostoru neprotínají – jsou mimoběžné.</translation>
    </message>
    <message>
        <source>Jeden z priesečníkov (ten druhý) bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.</source>
        <translation>Jeden z průsečíků (ten druhý) byl zadán nesprávně. Přímky, na kterých ležel, se v prostoru neprotínají.</translation>
    </message>
    <message>
        <source>Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.</source>
        <translation>Bod byl zadán nesprávně. Přímky, na kterých ležel, se v prostoru neprotínají.</translation>
    </message>
    <message>
        <source>Označovanie začína odznova: prvý označený bod sa ešte s ničím nespojí, každý ďalší sa spojí s predošlým, ak s ním leží v jednej stene.</source>
        <translation>Označování začíná znovu: první označený bod se ještě s ničím nespojí, každý další se spojí s předchozím, pokud s ním leží v jedné stěně.</translation>
    </message>
</context>
<context>
    <name>TovmarFile</name>
    <message>
        <source>konštrukcia nie je na žiadnom zo školských telies</source>
        <translation>konstrukce není na žádném ze školních těles</translation>
    </message>
    <message>
        <source>súbor sa nedá zapísať (%1)</source>
        <translation>soubor nelze zapsat (%1)</translation>
    </message>
    <message>
        <source>je to priečinok, nie súbor</source>
        <translation>je to složka, ne soubor</translation>
    </message>
    <message>
        <source>súbor neexistuje</source>
        <translation>soubor neexistuje</translation>
    </message>
    <message>
        <source>súbor je príliš veľký na konštrukciu (%1 MB)</source>
        <translation>soubor je na konstrukci příliš velký (%1 MB)</translation>
    </message>
    <message>
        <source>súbor sa nedá otvoriť (%1)</source>
        <translation>soubor nelze otevřít (%1)</translation>
    </message>
    <message>
        <source>súbor je príliš veľký na konštrukciu</source>
        <translation>soubor je na konstrukci příliš velký</translation>
    </message>
    <message>
        <source>nie je to súbor konštrukcie (chyba na znaku %1: %2)</source>
        <translation>není to soubor konstrukce (chyba na znaku %1: %2)</translation>
    </message>
    <message>
        <source>nie je to súbor konštrukcie programu Tovmar</source>
        <translation>není to soubor konstrukce programu Tovmar</translation>
    </message>
    <message>
        <source>nepodporovaná verzia súboru (%1)</source>
        <translation>nepodporovaná verze souboru (%1)</translation>
    </message>
    <message>
        <source>chýba teleso</source>
        <translation>chybí těleso</translation>
    </message>
    <message>
        <source>chýba konštrukcia</source>
        <translation>chybí konstrukce</translation>
    </message>
    <message>
        <source>údaje o pohľade majú nesprávnu hodnotu</source>
        <translation>údaje o pohledu mají nesprávnou hodnotu</translation>
    </message>
    <message>
        <source>údaje o teste majú nesprávnu hodnotu</source>
        <translation>údaje o testu mají nesprávnou hodnotu</translation>
    </message>
</context>
<context>
    <name>UserStep</name>
    <message>
        <source>Priamka cez dva body</source>
        <translation>Přímka dvěma body</translation>
    </message>
    <message>
        <source>priamka</source>
        <translation>přímka</translation>
    </message>
    <message>
        <source>Rovnobežka s hranou cez bod</source>
        <translation>Rovnoběžka s hranou vedená bodem</translation>
    </message>
    <message>
        <source>Rovnobežka so stranou rezu cez bod</source>
        <translation>Rovnoběžka se stranou řezu vedená bodem</translation>
    </message>
    <message>
        <source>Rovnobežka s priamkou cez bod</source>
        <translation>Rovnoběžka s přímkou vedená bodem</translation>
    </message>
    <message>
        <source>rovnobežka</source>
        <translation>rovnoběžka</translation>
    </message>
    <message>
        <source>Spojené dva body rezu úsečkou</source>
        <translation>Dva body řezu spojeny úsečkou</translation>
    </message>
    <message>
        <source>úsečka rezu</source>
        <translation>úsečka řezu</translation>
    </message>
    <message>
        <source>Označený bod rezu vo vrchole, spojený úsečkou s predchádzajúcim</source>
        <translation>Označený bod řezu ve vrcholu, spojený úsečkou s předchozím</translation>
    </message>
    <message>
        <source>Označený bod rezu vo vrchole</source>
        <translation>Označený bod řezu ve vrcholu</translation>
    </message>
    <message>
        <source>Označený bod rezu na hrane, spojený úsečkou s predchádzajúcim</source>
        <translation>Označený bod řezu na hraně, spojený úsečkou s předchozím</translation>
    </message>
    <message>
        <source>Označený bod rezu na hrane</source>
        <translation>Označený bod řezu na hraně</translation>
    </message>
    <message>
        <source>bod rezu</source>
        <translation>bod řezu</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Výsledky</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Pracovný list: rezy telies</source>
        <translation>Pracovní list: řezy těles</translation>
    </message>
    <message>
        <source>Meno: ______________________</source>
        <translation>Jméno: ______________________</translation>
    </message>
    <message>
        <source>Strana %1 / %2</source>
        <translation>Strana %1 / %2</translation>
    </message>
    <message>
        <source>zápis dokumentu PDF zlyhal</source>
        <translation>zápis dokumentu PDF selhal</translation>
    </message>
    <message>
        <source>zápis zlyhal</source>
        <translation>zápis selhal</translation>
    </message>
    <message>
        <source>Nie je zvolené žiadne teleso.</source>
        <translation>Není zvoleno žádné těleso.</translation>
    </message>
    <message>
        <source>Žiadny zo zvolených typov úloh sa na zvolených telesách nedá zadať.</source>
        <translation>Žádný ze zvolených druhů úloh nelze na zvolených tělesech zadat.</translation>
    </message>
    <message>
        <source>Na zvolených telesách sa nepodarilo zadať žiadnu úlohu.</source>
        <translation>Na zvolených tělesech se nepodařilo zadat žádnou úlohu.</translation>
    </message>
    <message>
        <source>Semienko %1 · telesá: %2 · typy: %3 · úloh: %4</source>
        <translation>Semínko %1 · tělesa: %2 · druhy: %3 · úloh: %4</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>Pracovný list</source>
        <translation>Pracovní list</translation>
    </message>
    <message>
        <source>Telesá</source>
        <translation>Tělesa</translation>
    </message>
    <message>
        <source>Typy úloh</source>
        <translation>Druhy úloh</translation>
    </message>
    <message>
        <source>Počet úloh:</source>
        <translation>Počet úloh:</translation>
    </message>
    <message>
        <source>Rovnaké semienko a voľby dajú rovnaký list; list ho uvádza v päte.</source>
        <translation>Stejné semínko a volby dají stejný list; list ho uvádí v zápatí.</translation>
    </message>
    <message>
        <source>Semienko:</source>
        <translation>Semínko:</translation>
    </message>
    <message>
        <source>S výsledkami</source>
        <translation>S výsledky</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>Súbor:</source>
        <translation>Soubor:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Zvoľte aspoň jedno teleso.</source>
        <translation>Zvolte aspoň jedno těleso.</translation>
    </message>
    <message>
        <source>Zvoľte aspoň jeden typ úloh.</source>
        <translation>Zvolte aspoň jeden druh úloh.</translation>
    </message>
    <message>
        <source>Zvolené typy úloh sa na zvolených telesách nedajú zadať.</source>
        <translation>Zvolené druhy úloh nelze na zvolených tělesech zadat.</translation>
    </message>
    <message>
        <source>Typy %1 sa na zvolených telesách nedajú zadať: list ich vynechá.</source>
        <translation>Druhy %1 nelze na zvolených tělesech zadat: list je vynechá.</translation>
    </message>
    <message>
        <source>Zadajte súbor, do ktorého sa list uloží.</source>
        <translation>Zadejte soubor, do kterého se list uloží.</translation>
    </message>
    <message>
        <source>Uložiť pracovný list</source>
        <translation>Uložit pracovní list</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Typ %1 sa na zvolených telesách nedá zadať: list ho vynechá.</source>
        <translation>Druh %1 nelze na zvolených tělesech zadat: list jej vynechá.</translation>
    </message>
</context>
</TS>
