<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>AboutBoxWindow</name>
    <message>
        <source>About Dovrel</source>
        <translation>אודות Dovrel</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>Free software under the GPL 3 or later</source>
        <translation>תוכנה חופשית ברישיון GPL גרסה 3 ואילך</translation>
    </message>
</context>
<context>
    <name>CatchUpBar</name>
    <message>
        <source>Catch Up</source>
        <translation>השלמה</translation>
    </message>
    <message>
        <source>Open the oldest lesson to catch up</source>
        <translation>פתיחת השיעור הישן ביותר שטרם הושלם</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>הסתרה</translation>
    </message>
    <message>
        <source>1 lesson to catch up</source>
        <translation>שיעור אחד להשלמה</translation>
    </message>
    <message>
        <source>%1 lessons to catch up</source>
        <translation>%1 שיעורים להשלמה</translation>
    </message>
</context>
<context>
    <name>DateDialog</name>
    <message>
        <source>Go to Date</source>
        <translation>מעבר לתאריך</translation>
    </message>
    <message>
        <source>&amp;Civil Date</source>
        <translation>תאריך &amp;לועזי</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;יום:</translation>
    </message>
    <message>
        <source>&amp;Month:</source>
        <translation>&amp;חודש:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;שנה:</translation>
    </message>
    <message>
        <source>&amp;Hebrew Date</source>
        <translation>תאריך &amp;עברי</translation>
    </message>
    <message>
        <source>%1: lesson %2</source>
        <translation>%1: שיעור %2</translation>
    </message>
    <message>
        <source>That day is not in the year %1, so it has no lesson. The nearest day is %2: lesson %3.</source>
        <translation>יום זה אינו בשנת %1, ולכן אין לו שיעור. היום הקרוב ביותר הוא %2: שיעור %3.</translation>
    </message>
    <message>
        <source>There is no such date.</source>
        <translation>אין תאריך כזה.</translation>
    </message>
    <message>
        <source>Open the Nearest</source>
        <translation>פתיחת הקרוב ביותר</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
</context>
<context>
    <name>ExportRangeDialog</name>
    <message>
        <source>lesson %1</source>
        <translation>שיעור %1</translation>
    </message>
    <message>
        <source>lessons %1-%2</source>
        <translation>שיעורים %1–%2</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>ייצוא כ־PDF</translation>
    </message>
    <message>
        <source>This lesson</source>
        <translation>שיעור זה</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>השבוע</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>החודש</translation>
    </message>
    <message>
        <source>Lessons</source>
        <translation>שיעורים</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>to</source>
        <translation>עד</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>קובצי PDF ‏(*.pdf)</translation>
    </message>
</context>
<context>
    <name>FontDialogWindow</name>
    <message>
        <source>Choose Font</source>
        <translation>בחירת גופן</translation>
    </message>
</context>
<context>
    <name>HebrewMonths</name>
    <message>
        <source>Nisan</source>
        <translation>ניסן</translation>
    </message>
    <message>
        <source>Iyar</source>
        <translation>אייר</translation>
    </message>
    <message>
        <source>Sivan</source>
        <translation>סיוון</translation>
    </message>
    <message>
        <source>Tammuz</source>
        <translation>תמוז</translation>
    </message>
    <message>
        <source>Av</source>
        <translation>אב</translation>
    </message>
    <message>
        <source>Elul</source>
        <translation>אלול</translation>
    </message>
    <message>
        <source>Tishri</source>
        <translation>תשרי</translation>
    </message>
    <message>
        <source>Cheshvan</source>
        <translation>חשוון</translation>
    </message>
    <message>
        <source>Kislev</source>
        <translation>כסלו</translation>
    </message>
    <message>
        <source>Tevet</source>
        <translation>טבת</translation>
    </message>
    <message>
        <source>Shevat</source>
        <translation>שבט</translation>
    </message>
    <message>
        <source>Adar</source>
        <translation>אדר</translation>
    </message>
    <message>
        <source>Adar II</source>
        <translation>אדר ב׳</translation>
    </message>
    <message>
        <source>Adar I</source>
        <translation>אדר א׳</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 ב%2 %3</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Export as PDF...</source>
        <translation>יי&amp;צוא כ־PDF...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;הדפסה...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ה&amp;עתקה</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;חיפוש...</translation>
    </message>
    <message>
        <source>Find &amp;Again</source>
        <translation>חיפוש &amp;נוסף</translation>
    </message>
    <message>
        <source>&amp;Bookmark</source>
        <translation>&amp;סימנייה</translation>
    </message>
    <message>
        <source>&amp;Mark as Studied</source>
        <translation>סימון כנ&amp;למד</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;יום</translation>
    </message>
    <message>
        <source>&amp;Sepia</source>
        <translation>&amp;ספיה</translation>
    </message>
    <message>
        <source>&amp;Night</source>
        <translation>&amp;לילה</translation>
    </message>
    <message>
        <source>&amp;Follow Desktop</source>
        <translation>לפי &amp;שולחן העבודה</translation>
    </message>
    <message>
        <source>N&amp;one</source>
        <translation>&amp;ללא</translation>
    </message>
    <message>
        <source>&amp;Narrow</source>
        <translation>&amp;צר</translation>
    </message>
    <message>
        <source>No&amp;rmal</source>
        <translation>&amp;רגיל</translation>
    </message>
    <message>
        <source>&amp;Wide</source>
        <translation>ר&amp;חב</translation>
    </message>
    <message>
        <source>1.&amp;0</source>
        <translation>1.&amp;0</translation>
    </message>
    <message>
        <source>1.1&amp;5</source>
        <translation>1.1&amp;5</translation>
    </message>
    <message>
        <source>1.&amp;3</source>
        <translation>1.&amp;3</translation>
    </message>
    <message>
        <source>1.&amp;5</source>
        <translation>1.&amp;5</translation>
    </message>
    <message>
        <source>&amp;Margins</source>
        <translation>&amp;שוליים</translation>
    </message>
    <message>
        <source>&amp;Column Width</source>
        <translation>&amp;רוחב עמודה</translation>
    </message>
    <message>
        <source>&amp;Line Spacing</source>
        <translation>רי&amp;ווח שורות</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>שפת ה&amp;מערכת</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;אנגלית (English)</translation>
    </message>
    <message>
        <source>&amp;Hebrew</source>
        <translation>&amp;עברית</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>ה&amp;גדלה</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>ה&amp;קטנה</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>גודל &amp;מקורי</translation>
    </message>
    <message>
        <source>&amp;Hide Points</source>
        <translation>הסתרת &amp;ניקוד</translation>
    </message>
    <message>
        <source>&amp;Night Mode</source>
        <translation>מצב &amp;לילה</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;ערכת נושא</translation>
    </message>
    <message>
        <source>&amp;Page</source>
        <translation>עמו&amp;ד</translation>
    </message>
    <message>
        <source>Interface &amp;Language</source>
        <translation>&amp;שפת הממשק</translation>
    </message>
    <message>
        <source>F&amp;ont...</source>
        <translation>גו&amp;פן...</translation>
    </message>
    <message>
        <source>Re&amp;verse</source>
        <translation>&amp;היפוך</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>מ&amp;סך מלא</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;היום</translation>
    </message>
    <message>
        <source>&amp;Next Lesson</source>
        <translation>השיעור ה&amp;בא</translation>
    </message>
    <message>
        <source>&amp;Previous Lesson</source>
        <translation>השיעור ה&amp;קודם</translation>
    </message>
    <message>
        <source>Next Unstudi&amp;ed</source>
        <translation>הבא שלא &amp;נלמד</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <translation>&amp;אחורה</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>ק&amp;דימה</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>תוכן ה&amp;עניינים...</translation>
    </message>
    <message>
        <source>&amp;Year...</source>
        <translation>&amp;שנה...</translation>
    </message>
    <message>
        <source>Go to &amp;Date...</source>
        <translation>מעבר ל&amp;תאריך...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>Check For &amp;Updates</source>
        <translation>בדיקת &amp;עדכונים</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;עריכה</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;תצוגה</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>ע&amp;בור</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ע&amp;זרה</translation>
    </message>
    <message>
        <source>Copy With &amp;Source</source>
        <translation>העתקה עם &amp;מקור</translation>
    </message>
    <message>
        <source>Previous Lesson</source>
        <translation>השיעור הקודם</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>היום</translation>
    </message>
    <message>
        <source>Next Lesson</source>
        <translation>השיעור הבא</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>בחירת גופן</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Find Again</source>
        <translation>חיפוש נוסף</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>תוכן העניינים</translation>
    </message>
    <message>
        <source>Day &amp;Begins at Nightfall...</source>
        <translation>היום מתחיל בשקיעה...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>The lessons could not be written to that file</source>
        <translation>לא ניתן היה לכתוב את השיעורים לקובץ זה</translation>
    </message>
    <message>
        <source>The lessons could not be written to that file: %1</source>
        <translation>לא ניתן היה לכתוב את השיעורים לקובץ זה: %1</translation>
    </message>
    <message>
        <source>The lesson could not be printed</source>
        <translation>לא ניתן היה להדפיס את השיעור</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>המשאב לא נמצא</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:
%2

The reading position, bookmarks and options of this run are lost.</source>
        <translation>לא ניתן היה לשמור את ההגדרות אל %1:
%2

מקום הקריאה, הסימניות והאפשרויות של הפעלה זו אבדו.</translation>
    </message>
    <message>
        <source>There is not enough memory, aborting</source>
        <translation>אין די זיכרון, התוכנית נסגרת</translation>
    </message>
    <message>
        <source>Not Found!</source>
        <translation>לא נמצא!</translation>
    </message>
    <message>
        <source>Remove Bookmark?

Cancel - Don&apos;t ask again</source>
        <translation>להסיר את הסימנייה?

ביטול – לא לשאול שוב</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>סימנייה</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>The interface will be in the language chosen from the next start.</source>
        <translation>הממשק יוצג בשפה שנבחרה החל מההפעלה הבאה.</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>שפת הממשק</translation>
    </message>
</context>
<context>
    <name>NightfallDialog</name>
    <message>
        <source>Day Begins at Nightfall</source>
        <translation>היום מתחיל בשקיעה</translation>
    </message>
    <message>
        <source>The day &amp;begins at nightfall: after sunset, today is the next day&apos;s lesson</source>
        <translation>היום מ&amp;תחיל בשקיעה: אחרי השקיעה, השיעור של היום הוא שיעור היום הבא</translation>
    </message>
    <message>
        <source>After sunset at this &amp;place</source>
        <translation>אחרי השקיעה ב&amp;מקום הזה</translation>
    </message>
    <message>
        <source>&amp;Latitude (north +, south −):</source>
        <translation>קו &amp;רוחב (צפון +, דרום −):</translation>
    </message>
    <message>
        <source>L&amp;ongitude (east +, west −):</source>
        <translation>קו &amp;אורך (מזרח +, מערב −):</translation>
    </message>
    <message>
        <source>&amp;Time zone (standard time):</source>
        <translation>&amp;אזור זמן (שעון חורף):</translation>
    </message>
    <message>
        <source>Without a place, after the &amp;hour:</source>
        <translation>בלי מקום, אחרי ה&amp;שעה:</translation>
    </message>
    <message>
        <source>Sunset there today: %1 (%2)</source>
        <translation>השקיעה שם היום: %1 (%2)</translation>
    </message>
    <message>
        <source>The sun does not set there today: the day turns at the hour below.</source>
        <translation>השמש אינה שוקעת שם היום: היום מתחלף בשעה שלמטה.</translation>
    </message>
    <message>
        <source>Now, after nightfall, today is %1: lesson %2.</source>
        <translation>עכשיו, אחרי השקיעה, היום הוא %1: שיעור %2.</translation>
    </message>
    <message>
        <source>Now today is %1: lesson %2.</source>
        <translation>עכשיו היום הוא %1: שיעור %2.</translation>
    </message>
</context>
<context>
    <name>OpenInShell</name>
    <message>
        <source>Open Address</source>
        <translation>פתיחת כתובת</translation>
    </message>
    <message>
        <source>No program here opens web addresses. The address is:</source>
        <translation>אין כאן תוכנית שפותחת כתובות אינטרנט. הכתובת היא:</translation>
    </message>
</context>
<context>
    <name>ReaderWindow</name>
    <message>
        <source>Find Again</source>
        <translation>חיפוש נוסף</translation>
    </message>
    <message>
        <source> (from nightfall)</source>
        <translation> (מהשקיעה)</translation>
    </message>
</context>
<context>
    <name>SearchBox</name>
    <message>
        <source>Alef</source>
        <translation>אלף</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>בית</translation>
    </message>
    <message>
        <source>Gimel</source>
        <translation>גימל</translation>
    </message>
    <message>
        <source>Dalet</source>
        <translation>דלת</translation>
    </message>
    <message>
        <source>He</source>
        <translation>הא</translation>
    </message>
    <message>
        <source>Vav</source>
        <translation>וו</translation>
    </message>
    <message>
        <source>Zayin</source>
        <translation>זין</translation>
    </message>
    <message>
        <source>Het</source>
        <translation>חית</translation>
    </message>
    <message>
        <source>Tet</source>
        <translation>טית</translation>
    </message>
    <message>
        <source>Yod</source>
        <translation>יוד</translation>
    </message>
    <message>
        <source>Final Kaf</source>
        <translation>כף סופית</translation>
    </message>
    <message>
        <source>Kaf</source>
        <translation>כף</translation>
    </message>
    <message>
        <source>Lamed</source>
        <translation>למד</translation>
    </message>
    <message>
        <source>Final Mem</source>
        <translation>מם סופית</translation>
    </message>
    <message>
        <source>Mem</source>
        <translation>מם</translation>
    </message>
    <message>
        <source>Final Nun</source>
        <translation>נון סופית</translation>
    </message>
    <message>
        <source>Nun</source>
        <translation>נון</translation>
    </message>
    <message>
        <source>Samekh</source>
        <translation>סמך</translation>
    </message>
    <message>
        <source>Ayin</source>
        <translation>עין</translation>
    </message>
    <message>
        <source>Final Pe</source>
        <translation>פא סופית</translation>
    </message>
    <message>
        <source>Pe</source>
        <translation>פא</translation>
    </message>
    <message>
        <source>Final Tsadi</source>
        <translation>צדי סופית</translation>
    </message>
    <message>
        <source>Tsadi</source>
        <translation>צדי</translation>
    </message>
    <message>
        <source>Qof</source>
        <translation>קוף</translation>
    </message>
    <message>
        <source>Resh</source>
        <translation>ריש</translation>
    </message>
    <message>
        <source>Shin</source>
        <translation>שין</translation>
    </message>
    <message>
        <source>Tav</source>
        <translation>תו</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>usage: dovrel [/today | --today] [--help] [--version]

Opens the reader on today&apos;s lesson, or on the lesson picked by hand in an
earlier run, where reading stopped. A second start while one runs hands
over to it.

  /today, --today  open today&apos;s lesson, even after a lesson picked by hand
  --help           this text
  --version        the program&apos;s version
</source>
        <translation>שימוש: dovrel [/today | --today] [--help] [--version]

פותח את Dovrel על השיעור של היום, או על השיעור שנבחר ידנית בהפעלה
קודמת, במקום שבו נפסקה הקריאה. הפעלה נוספת בזמן שהתוכנית פועלת
מעבירה אליה את הבקשה.

  /today, --today  פתיחת השיעור של היום, גם אחרי שיעור שנבחר ידנית
  --help           טקסט זה
  --version        גרסת התוכנית
</translation>
    </message>
</context>
<context>
    <name>YearDialog</name>
    <message>
        <source>%1 of %2 lessons due so far studied</source>
        <translation>נלמדו %1 מתוך %2 השיעורים שמועדם כבר הגיע</translation>
    </message>
    <message>
        <source>a streak of 1 day</source>
        <translation>רצף של יום אחד</translation>
    </message>
    <message>
        <source>a streak of %1 days</source>
        <translation>רצף של %1 ימים</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>שנת %1</translation>
    </message>
    <message>
        <source>Studied</source>
        <translation>נלמד</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>הוחמץ</translation>
    </message>
    <message>
        <source>Today&apos;s lesson</source>
        <translation>השיעור של היום</translation>
    </message>
    <message>
        <source>To come</source>
        <translation>עתידי</translation>
    </message>
</context>
<context>
    <name>dovrel::FontDialogWindow</name>
    <message>
        <source>The face, size and letter layout of the lesson text. The sample below shows pointed text as the page will.</source>
        <translation>הגופן, הגודל ופריסת האותיות של טקסט השיעור. הדוגמה שלהלן מציגה טקסט מנוקד כפי שיוצג בעמוד.</translation>
    </message>
    <message>
        <source>&amp;Face:</source>
        <translation>גו&amp;פן:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;גודל:</translation>
    </message>
    <message>
        <source>Font base</source>
        <translation>בסיס הגופן</translation>
    </message>
    <message>
        <source>&amp;Unicode Hebrew (5D0)</source>
        <translation>עברית &amp;יוניקוד (5D0)</translation>
    </message>
    <message>
        <source>&amp;letters at 224</source>
        <translation>&amp;אותיות ב־224</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>דוגמה:</translation>
    </message>
</context>
<context>
    <name>dovrel::IndexDialog</name>
    <message>
        <source>Contents</source>
        <translation>תוכן העניינים</translation>
    </message>
</context>
<context>
    <name>dovrel::SearchBox</name>
    <message>
        <source>No hits</source>
        <translation>אין תוצאות</translation>
    </message>
    <message>
        <source>1 hit in 1 lesson</source>
        <translation>תוצאה אחת בשיעור אחד</translation>
    </message>
    <message>
        <source>%1 hits in 1 lesson</source>
        <translation>%1 תוצאות בשיעור אחד</translation>
    </message>
    <message>
        <source>%1 hits in %2 lessons</source>
        <translation>%1 תוצאות ב־%2 שיעורים</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;חיפוש</translation>
    </message>
    <message>
        <source>in this &amp;lesson only</source>
        <translation>ב&amp;שיעור זה בלבד</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>רווח</translation>
    </message>
</context>
</TS>
