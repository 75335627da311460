<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>HealthDialog</name>
    <message>
        <source>%1の様子</source>
        <translation>%1&apos;s health</translation>
    </message>
    <message>
        <source>ビタミン</source>
        <translation>Vitamins</translation>
    </message>
    <message>
        <source>水の中にビタミンを入れて与えます</source>
        <translation>Adds vitamins to its water</translation>
    </message>
    <message>
        <source>ヨーグルト</source>
        <translation>Yogurt</translation>
    </message>
    <message>
        <source>ヨーグルトをスプーンで与えます</source>
        <translation>Feeds it yogurt from a spoon</translation>
    </message>
    <message>
        <source>軟膏</source>
        <translation>Ointment</translation>
    </message>
    <message>
        <source>病院でもらった軟膏を塗ります</source>
        <translation>Applies the ointment from the vet</translation>
    </message>
</context>
<context>
    <name>HouseWindow</name>
    <message>
        <source>飼育日数</source>
        <translation>Kept for</translation>
    </message>
    <message>
        <source>日</source>
        <translation>d</translation>
    </message>
    <message>
        <source>友好度</source>
        <translation>Love</translation>
    </message>
    <message>
        <source>元気ﾒｰﾀｰ</source>
        <translation>Vigour</translation>
    </message>
    <message>
        <source>運動ﾒｰﾀｰ</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>食欲ﾒｰﾀｰ</source>
        <translation>Appetite</translation>
    </message>
    <message>
        <source>餌やり</source>
        <translation>Feed</translation>
    </message>
    <message>
        <source>お皿が空っぽになっていたら餌をあげましょう</source>
        <translation>When the dish is empty, give your hamster some food</translation>
    </message>
    <message>
        <source>水の交換</source>
        <translation>Fresh water</translation>
    </message>
    <message>
        <source>ボトルが空っぽになっていたら水を入れてあげましょう</source>
        <translation>When the bottle is empty, fill it with water</translation>
    </message>
    <message>
        <source>トイレの掃除</source>
        <translation>Clean toilet</translation>
    </message>
    <message>
        <source>糞や尿で汚れていたら掃除してあげましょう</source>
        <translation>When the toilet is dirty with droppings or pee, clean it</translation>
    </message>
    <message>
        <source>遊ぶ</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>マウスカーソルを持っていって遊んであげましょう</source>
        <translation>Move the mouse pointer into the cage and play with your hamster</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>様子を見る</source>
        <translation>Check health</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ピコリノ2 - %1の家</source>
        <translation>Pikorino 2 - %1&apos;s house</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About Pikorino 2</translation>
    </message>
</context>
<context>
    <name>NamingDialog</name>
    <message>
        <source>大人しくてのんびりした性格</source>
        <translation>Calm and easy-going</translation>
    </message>
    <message>
        <source>動きがすばやくて、ちょっと短気</source>
        <translation>Quick, and a little short-tempered</translation>
    </message>
    <message>
        <source>ハムスターを飼おう</source>
        <translation>Adopt a hamster</translation>
    </message>
    <message>
        <source>飼いたいハムスターに名前を付けてください(2匹同時に飼う事も出来ます)</source>
        <translation>Name the hamster you want to keep (you can keep both at once)</translation>
    </message>
    <message>
        <source>後から2匹目を飼う時は、設定で「2匹目を飼う」ボタンを押してください</source>
        <translation>To adopt a second one later, press &quot;Adopt another&quot; in Settings</translation>
    </message>
    <message>
        <source>名前を付けてね</source>
        <translation>Give me a name!</translation>
    </message>
</context>
<context>
    <name>RanAwayDialog</name>
    <message>
        <source>%1はいなくなりました</source>
        <translation>%1 is gone</translation>
    </message>
    <message>
        <source>%1は家出してしまいました</source>
        <translation>%1 has run away from home</translation>
    </message>
    <message>
        <source>餌やり、水換え、トイレの掃除は欠かさないようにしてください</source>
        <translation>Please never forget to feed your hamster, change its water and clean its toilet</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>いつでも見える</source>
        <translation>Keep on top</translation>
    </message>
    <message>
        <source>サウンド</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>2匹目を飼う</source>
        <translation>Adopt another</translation>
    </message>
    <message>
        <source>引越しする</source>
        <translation>Move house</translation>
    </message>
    <message>
        <source>コンピュータを買い換えたりしたときに、ハムスターを新しいコンピュータに引越しさせます</source>
        <translation>Moves your hamsters to a new computer, for when you replace this one</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message>
        <source>ピコリノ2</source>
        <translation>Pikorino 2</translation>
    </message>
    <message>
        <source>ハムスターのデータを保存できませんでした</source>
        <translation>Could not save the hamsters&apos; data</translation>
    </message>
    <message>
        <source>ハムスターのデータを読み込めませんでした</source>
        <translation>Could not read the hamsters&apos; data</translation>
    </message>
    <message>
        <source>お願い</source>
        <translation>Please note</translation>
    </message>
    <message>
        <source>日付の短い形式に曜日が入っていると
ピコリノ2を起動することができません。

コントロールパネルの「地域」にある「日付」タブで
短い形式に曜日が入らないように修正してください。</source>
        <translation>Pikorino 2 cannot start while the short date format
includes the day of the week.

Please choose a short date format without the day
of the week in your region settings.</translation>
    </message>
    <message>
        <source>遊ぶ</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>外で遊ばせる</source>
        <translation>Let out</translation>
    </message>
    <message>
        <source>ゲージに戻す</source>
        <translation>Bring back</translation>
    </message>
    <message>
        <source>ハムスターをキャリングケースから移し替えました</source>
        <translation>The hamsters have moved in from the carrying case (the file キャリングケース)</translation>
    </message>
    <message>
        <source>ハムスターの引越し準備が整いました<byte value="xd"/>
フォルダ内にある「キャリングケース」というファイルを、<byte value="xd"/>
引越し先のコンピュータのピコリノのフォルダに入れてください</source>
        <translation>Your hamsters are ready to move.
Put the file &quot;キャリングケース&quot; (the carrying case) from this folder
into Pikorino&apos;s folder on the new computer.</translation>
    </message>
    <message>
        <source>キャリングケースを読み込めませんでした</source>
        <translation>Could not read the carrying case</translation>
    </message>
    <message>
        <source>キャリングケースを作れませんでした</source>
        <translation>Could not write the carrying case</translation>
    </message>
    <message>
        <source>元気一杯です</source>
        <translation>Full of beans</translation>
    </message>
    <message>
        <source>問題は無いようです</source>
        <translation>Nothing seems to be wrong</translation>
    </message>
    <message>
        <source>いつもと変わらないようです</source>
        <translation>Seems the same as ever</translation>
    </message>
    <message>
        <source>ちょっと元気がありません</source>
        <translation>A little listless</translation>
    </message>
    <message>
        <source>ちょっとバテ気味です</source>
        <translation>Looks a bit worn out</translation>
    </message>
    <message>
        <source>毛づやがよくありません</source>
        <translation>Its coat looks dull</translation>
    </message>
    <message>
        <source>おなかの調子が悪いみたいです</source>
        <translation>Its tummy seems upset</translation>
    </message>
    <message>
        <source>下痢気味です</source>
        <translation>It has a touch of diarrhoea</translation>
    </message>
    <message>
        <source>お尻が汚れています</source>
        <translation>Its bottom is dirty</translation>
    </message>
    <message>
        <source>毛が少し抜けているようです</source>
        <translation>It seems to be losing some fur</translation>
    </message>
    <message>
        <source>耳の後ろがハゲています</source>
        <translation>There is a bald patch behind its ears</translation>
    </message>
    <message>
        <source>かゆがっています</source>
        <translation>It keeps scratching</translation>
    </message>
    <message>
        <source>ビタミンを与えました</source>
        <translation>Gave it vitamins</translation>
    </message>
    <message>
        <source>ヨーグルトを与えました</source>
        <translation>Gave it yogurt</translation>
    </message>
    <message>
        <source>軟膏を塗りました</source>
        <translation>Applied the ointment</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>:/splash/logo.png</source>
        <translation>:/splash/logo_en.png</translation>
    </message>
</context>
</TS>
