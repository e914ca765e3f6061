#!/usr/bin/env python3
"""Writes the pier program's help book into resources/help/.

The book is an HTML help project as the toolkit's help viewer reads it: the project file
velquin.hhp, the contents contents.hhc (the groups of the input tree, each with the pages of its
items, then the result display and the screens no tree item opens), the index index.hhk, the
context-id map context.map and one page per form (form_<id>.html) beside the start, menu and group
pages. Pages end in .html: the system's MIME data may take .htm for XHTML, which the viewer shows
as plain text. The build packs the folder into one zip file beside the program (velquin.chm).

Context ids: a form's id (what F1 asks for the form in the form pane) and the form's id + 0x50000
(what Shift+F1 on a control of the form finds through the form's window) lead to the form's page;
the frame's id 85 and the program's own menu commands lead to the start and the menu page.

    python3 tools/make_help_book.py
"""

import html
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "resources" / "help"

CONTROL_BASE = 0x50000
FRAME_ID = 85

# Form id -> (title, kind, what the form shows and does). Kinds: "input" (a settings button edits
# the data), "calc" (a calculation button checks the member), "info" (shows without editing).
FORMS = {
    128: ("フーチングの設計(レベル２地震時) オプション", "input",
          "レベル２地震時のフーチングの照査方法（作用力の考え方、せん断照査の方法、荷重ケース）を表示します。"),
    150: ("表題", "input", "設計計算書の表紙と各ページに印刷する表題を表示します。"),
    158: ("入力項目の選択", "info",
          "左側の「ﾃﾞｰﾀ入力/実行」ツリーから入力項目を選ぶと、この領域にその入力画面が表示されます。"),
    163: ("段差の形状", "input", "フーチング底面の段差の数（１段段差、２段段差）と天端の形状を図から選びます。"),
    169: ("段差の方向", "input", "段差の位置（起点方向、左側方向、終点方向、右側方向）を図から選びます。"),
    215: ("単位重量", "input", "鉄筋コンクリート、水、土（湿潤・水中）の単位重量を表示します。"),
    235: ("水平震度", "input", "橋軸方向と橋軸直角方向の設計水平震度（常時・地震時）を表示します。"),
    243: ("上載土", "input", "フーチング上の上載土の入力方法、考慮する範囲、高さと勾配を表示します。"),
    247: ("水位", "input", "常時と地震時の水位と、浮力の考え方を表示します。"),
    251: ("段差背面土圧", "input",
          "段差背面に作用する土圧の算定方法と土圧係数を表示します。柱、フーチングと安定計算、レベル１とレベル２のそれぞれで用いる土圧をこの画面で設定します。"),
    260: ("荷重ケース", "input", "安定計算と柱の設計に用いる荷重ケースを方向ごとに一覧で表示します。"),
    261: ("上部工反力", "input", "各荷重ケースの上部工反力（鉛直力、水平力、モーメント）を表示します。"),
    262: ("任意荷重の作成", "input", "躯体に作用させる任意荷重を定義します。"),
    263: ("任意荷重の割当", "input", "作成した任意荷重を荷重ケースに割り当てます。"),
    324: ("柱中心位置", "input", "フーチング中心に対する柱中心の位置を表示します。"),
    325: ("梁・柱部の構造寸法", "input", "梁と柱の構造寸法を図とともに表示します。"),
    326: ("フーチング部の構造寸法（１段段差）", "input", "１段段差のフーチングの寸法を図とともに表示します。"),
    329: ("安定計算 オプション", "input", "直接基礎の安定計算の条件（支持力の算定方法、斜面の扱いなど）を表示します。"),
    332: ("許容値", "input", "地盤反力度、滑動、転倒、極限支持力、段切り岩盤面の許容値を常時と地震時について表示します。"),
    335: ("地盤データ", "input", "支持地盤の根入れ深さなど、安定計算の地盤データを方向ごとに表示します。"),
    344: ("フーチング部の構造寸法（２段段差）", "input", "２段段差のフーチングの寸法を図とともに表示します。"),
    370: ("地盤データ（斜面）", "input", "斜面上の基礎の地盤データ（根入れ、斜面の勾配と距離）を方向ごとに表示します。"),
    376: ("地盤データ（斜面上の極限支持力）", "input", "斜面上の極限支持力の計算に用いる地盤データを表示します。"),
    378: ("安定計算 計算実行", "calc", "直接基礎の安定計算（転倒、滑動、地盤反力度、極限支持力）を行い、方向ごとの計算ケース数とアウト数を表示します。"),
    386: ("フーチングの設計(レベル１地震時) オプション", "input", "レベル１地震時のフーチングの照査条件を表示します。"),
    387: ("コンクリートの許容応力度（フーチング）", "input", "フーチングのコンクリートの設計基準強度と許容応力度を表示します。"),
    388: ("鉄筋の許容応力度（フーチング）", "input", "フーチングの鉄筋の材質と許容応力度を表示します。"),
    389: ("断面定数（フーチング）", "input", "フーチングの照査に用いるヤング係数比などの断面定数を表示します。"),
    390: ("曲げモーメントに対する照査（フーチング、レベル１）", "calc",
          "A-A断面からD-D断面の照査位置で曲げモーメントに対する照査を行い、結果の概要を表示します。"),
    391: ("せん断力に対する照査（フーチング、レベル１）", "calc",
          "A-A断面からD-D断面の照査位置でせん断力に対する照査を行い、結果の概要を表示します。"),
    431: ("数量データ", "input", "数量計算に用いる掘削条件と鉄筋量などのデータを表示します。"),
    433: ("数量計算 計算実行", "calc", "コンクリート、型枠、鉄筋、掘削などの数量を計算して表示します。"),
    436: ("概算工費", "calc", "単価を入力して概算工費を計算し、項目ごとの工費と合計を表示します。"),
    446: ("計算結果の表示", "info",
          "「計算結果」ツリーで選んだ項目の計算書ページを、印刷されるとおりの形で縦に並べて表示します。計算結果のない項目では、ページの領域が灰色のまま表示されます。"),
    452: ("梁の形状", "input", "梁の形状を図から選びます。"),
    454: ("柱の形状", "input", "柱の断面形状（矩形、円形、中実、中空）を図から選びます。"),
    455: ("梁・柱部の構造寸法（中空断面）", "input", "中空断面の柱と梁の構造寸法を図とともに表示します。"),
    456: ("上部構造の慣性力データ（フーチング、レベル２）", "input", "レベル２地震時のフーチングの照査に用いる上部構造の慣性力を方向ごとに表示します。"),
    458: ("曲げモーメントに対する照査（フーチング、レベル２）", "calc", "レベル２地震時のフーチングの曲げモーメントに対する照査を行います。"),
    459: ("せん断力に対する照査（フーチング、レベル２）", "calc", "レベル２地震時のフーチングのせん断力に対する照査を行います。"),
    488: ("杭径／杭配置", "input", "杭基礎の杭径と杭の配置をフーチング底面の図とともに表示します。"),
    497: ("入力項目のない項目", "info", "現在の設計条件では、この項目に入力するデータはありません。"),
    563: ("橋座 オプション", "input", "橋座の照査条件を表示します。"),
    564: ("橋座データ", "input", "橋座の照査に用いる初期値と補正係数を表示します。"),
    566: ("橋座の照査", "calc", "橋座の照査を行い、結果を表示します。"),
    637: ("地盤データ（平成１４年）", "input", "平成１４年の道路橋示方書による安定計算の地盤データを方向ごとに表示します。"),
    652: ("基礎の形式", "input", "基礎の形式（直接基礎、杭基礎）を選びます。形式を変えると安定計算の結果は消去されます。"),
    658: ("梁 オプション", "input", "梁の照査条件（照査断面、鉄筋の取扱、コーベルの判定など）を表示します。"),
    659: ("コンクリートの許容応力度（梁）", "input", "梁のコンクリートの設計基準強度と許容応力度を表示します。"),
    660: ("断面定数（梁）", "input", "梁の照査に用いる断面定数を表示します。"),
    661: ("曲げモーメントに対する照査（梁）", "calc", "梁の曲げモーメントに対する照査を行い、結果の概要を表示します。"),
    662: ("せん断力に対する照査（梁）", "calc", "梁のせん断力に対する照査を行い、結果の概要を表示します。"),
    663: ("鉄筋の許容応力度（梁）", "input", "梁の鉄筋の材質と許容応力度を表示します。"),
    664: ("コンクリートの許容応力度（柱）", "input", "柱のコンクリートの設計基準強度と許容応力度を表示します。"),
    665: ("断面定数（柱）", "input", "柱の照査に用いる断面定数を表示します。"),
    666: ("曲げモーメントに対する照査（柱、レベル１）", "calc", "柱の曲げモーメントに対する照査を行い、断面ごとの結果を表示します。"),
    667: ("柱 オプション（レベル１）", "input", "柱の配筋、断面変化、作用力、せん断照査などの条件を表示します。"),
    668: ("せん断力に対する照査（柱、レベル１）", "calc", "柱のせん断力に対する照査を方向ごとに行い、結果を表示します。"),
    669: ("鉄筋の許容応力度（柱）", "input", "柱の鉄筋の材質と許容応力度を表示します。"),
    672: ("梁設計用荷重ケース", "input", "梁の設計に用いる鉛直方向と水平方向の荷重ケースを表示します。"),
    673: ("梁設計用上部工反力", "input", "梁の設計に用いる支承ごとの上部工反力を表示します。"),
    675: ("死荷重時の鉄筋の許容応力度", "input", "梁の死荷重時に用いる鉄筋の許容応力度を表示します。"),
    682: ("基礎反力データ", "input", "レベル２地震時のフーチングの照査に用いる基礎反力を方向ごとに表示します。"),
    692: ("版としての照査", "calc", "杭基礎のフーチングを版として照査し、結果を表示します。"),
    695: ("杭反力データ", "input", "杭基礎の各荷重ケースの杭反力を表示します。杭基礎の計算ファイルから取り込むこともできます。"),
    711: ("上部構造の慣性力作用位置", "input", "柱の設計に用いる上部構造の慣性力の作用位置を表示します。"),
    730: ("設計水平震度（等価水平震度）", "input", "レベル２地震時の設計水平震度と等価水平震度を表示します。"),
    731: ("橋の重要度/地域/地盤種別（平成８年）", "input", "橋の重要度、地域区分、地盤種別を表示します。"),
    732: ("橋の重要度/地域/地盤種別", "input", "橋の重要度、地域区分、地盤種別を表示します。"),
    747: ("支承位置", "input", "梁の上の支承の位置を表示します。"),
    790: ("柱の計算範囲", "input", "柱の照査を行う範囲と照査断面を表示します。"),
    793: ("基礎反力データ（平成１４年）", "input", "平成１４年の道路橋示方書によるレベル２地震時の基礎反力を方向ごとに表示します。"),
    797: ("柱の設計(レベル２地震時) 計算実行", "calc",
          "レベル２地震時の柱の照査（地震時保有水平耐力、残留変位など）を行います。計算中は進行状況が表示され、途中で中止できます。"),
    798: ("上部構造の慣性力データ（柱、レベル２）", "input", "レベル２地震時の柱の照査に用いる上部構造の慣性力を表示します。"),
    799: ("柱 オプション（レベル２）", "input", "レベル２地震時の柱の照査条件（安全係数、梁部の剛性、免震設計など）を表示します。"),
    800: ("橋の固有周期", "input", "方向ごとの橋の固有周期を表示します。"),
    837: ("レベル２地震時データ（梁）", "input", "梁のレベル２地震時の照査に用いる水平震度と支承反力を表示します。"),
}

# The input tree: its groups (the roots) with the forms of their items, in tree order.
GROUPS = [
    ("設計条件", [150, 652, 163, 169, 452, 454, 215, 235, 243, 247, 251, 260, 261, 262, 263]),
    ("躯体の構造寸法", [324, 325, 455, 326, 344]),
    ("梁の設計", [658, 659, 663, 675, 660, 672, 747, 673, 837, 661, 662]),
    ("柱の設計(レベル１地震時)", [667, 664, 669, 665, 711, 790, 666, 668]),
    ("柱の設計(レベル２地震時)", [799, 798, 732, 731, 800, 730, 797]),
    ("フーチングの設計(レベル１地震時)", [386, 387, 388, 389, 488, 695, 390, 391]),
    ("フーチングの設計(レベル２地震時)", [128, 456, 682, 793, 458, 459, 692]),
    ("安定計算", [329, 332, 335, 370, 376, 637, 378]),
    ("数量計算", [431, 433]),
    ("概算工費", [436]),
]
RESULTS = [446]
OTHERS = [158, 497, 563, 564, 566]

KIND_TEXT = {
    "input": "画面の［設定］ボタンを押すと、このデータを編集するダイアログが開きます。［ＯＫ］で閉じるとデータが更新され、"
             "そのデータに関係する計算結果は消去されます（計算結果ツリーの表示も変わります）。［ｷｬﾝｾﾙ］で閉じると何も変わりません。"
             "数値は入力欄を離れるときに範囲を確認し、範囲外のときはその範囲を示すメッセージが表示されます。",
    "calc": "画面の計算実行ボタンを押すと、必要な入力がそろっていることを確認してから計算を行い、結果の概要を表示します。"
            "詳しい結果は「計算結果」ツリーの該当項目、または［表示］メニューの照査結果で確認できます。",
    "info": "",
}

MENU_ROWS = [
    ("ﾌｧｲﾙ", "新規作成、開く、上書き保存、名前を付けて保存", "設計データファイル（.zwd）を作成し、開き、保存します。"),
    ("ﾌｧｲﾙ", "印刷項目/印刷順の設定", "計算書に印刷する章と、その印刷順、概略印刷か詳細印刷かを設定します。"),
    ("ﾌｧｲﾙ", "ﾍﾟｰｼﾞの設定", "ページ番号、余白、ヘッダ/フッタ、枠線、フォント、表紙と目次を設定します。"),
    ("ﾌｧｲﾙ", "ﾌﾟﾘﾝﾀの設定、印刷ﾌﾟﾚﾋﾞｭｰ、印刷", "計算書を印刷します。印刷の前にプレビューで確認できます。"),
    ("表示", "概観図表示ｴﾘｱ", "右上の概観図を枠に合わせる、拡大する、縮小します。"),
    ("表示", "梁・柱・ﾌｰﾁﾝｸﾞの照査結果、安定計算結果", "照査が済んでいるとき、その結果を一覧で表示します。"),
    ("表示", "数量計算結果、概算工費計算結果", "数量計算と概算工費の計算が済んでいるとき、その結果を表で表示します。"),
    ("ｵﾌﾟｼｮﾝ", "ｵﾌﾟｼｮﾝ", "メニューバーの［ｵﾌﾟｼｮﾝ］をクリックすると、適用する道路橋示方書、単位系、最小鉄筋量の規定を設定する画面が開きます。"
              "［適用］または［ＯＫ］で設定すると、梁、柱、フーチングと安定計算の結果は消去されます。"),
    ("ﾍﾙﾌﾟ", "ﾄﾋﾟｯｸの検索", "このヘルプの索引を開きます。"),
    ("ﾍﾙﾌﾟ", "ﾊﾞｰｼﾞｮﾝ情報", "プログラムのバージョンを表示します。"),
]
KEY_ROWS = [
    ("Ctrl+N / Ctrl+O / Ctrl+S", "新規作成 / 開く / 上書き保存"),
    ("Ctrl+P", "印刷"),
    ("Ctrl+Z、Alt+BackSpace", "元に戻す（入力欄）"),
    ("Ctrl+X、Shift+Delete / Ctrl+C、Ctrl+Insert / Ctrl+V、Shift+Insert", "切り取り / コピー / 貼り付け（入力欄）"),
    ("F6 / Shift+F6", "次の領域 / 前の領域へ移動"),
    ("F1", "表示している画面のヘルプ"),
    ("Shift+F1", "クリックした場所のヘルプ"),
]
# The program's own menu commands: their ids lead to the menu page.
MENU_COMMANDS = [32773, 32784, 32785, 32786, 32788, 32789, 32790, 32791, 32792, 32793, 32794, 32795, 32796,
                 32797]


def text(words):
    """The text escaped for HTML, with a space after each Japanese comma and full stop: the help
    viewer breaks lines at spaces only, and a space at the end of a line does not show."""
    return html.escape(words).replace("、", "、 ").replace("。", "。 ").rstrip()


def page(title, body):
    return ("<html><head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
            f"<title>{html.escape(title)}</title></head>\n<body>\n<h2>{html.escape(title)}</h2>\n{body}\n"
            "<hr><p><a href=\"index.html\">目次へ</a></p>\n</body></html>\n")


def form_file(form_id):
    return f"form_{form_id}.html"


def group_file(index):
    return f"group_{index:02d}.html"


def sitemap_item(name, local, indent):
    pad = "  " * indent
    return (f"{pad}<LI> <OBJECT type=\"text/sitemap\">\n{pad}  <param name=\"Name\" value=\"{html.escape(name)}\">\n"
            f"{pad}  <param name=\"Local\" value=\"{local}\">\n{pad}  </OBJECT>\n")


def write(name, text):
    (OUT / name).write_text(text, encoding="utf-8")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for old in OUT.glob("*"):
        if old.name != "CMakeLists.txt":
            old.unlink()
    listed = [f for _, forms in GROUPS for f in forms] + RESULTS + OTHERS
    assert sorted(set(listed)) == sorted(FORMS), sorted(set(FORMS) ^ set(listed))

    for form_id, (title, kind, description) in FORMS.items():
        body = f"<p>{text(description)}</p>\n"
        if KIND_TEXT[kind]:
            body += f"<p>{text(KIND_TEXT[kind])}</p>\n"
        write(form_file(form_id), page(title, body))

    items = "".join(f"<li><a href=\"{group_file(i)}\">{html.escape(name)}</a></li>\n" for i, (name, _) in enumerate(GROUPS))
    intro = text("Velquin は、段差フーチングに立つ道路橋橋脚の設計計算を行うプログラムです。梁、柱（レベル１地震時、レベル２地震時）、"
                 "フーチング（レベル１地震時、レベル２地震時）の照査、直接基礎の安定計算、数量計算と概算工費の計算を行い、計算書を印刷します。")
    panes = text("画面の左側の「ﾃﾞｰﾀ入力/実行」ツリーで入力項目を選ぶと、右下にその入力画面が表示されます。"
                 "「計算結果」ツリーで項目を選ぶと、その計算書ページが表示されます。右上には躯体の概観図が表示されます。")
    write("index.html", page("Velquin ヘルプ", (
        f"<p>{intro}</p>\n<p>{panes}</p>\n"
        f"<h3>入力と計算</h3>\n<ul>\n{items}</ul>\n"
        "<h3>その他</h3>\n<ul>\n<li><a href=\"menus.html\">メニューとキー操作</a></li>\n"
        f"<li><a href=\"{form_file(446)}\">計算結果の表示</a></li>\n</ul>\n")))

    menu_rows = "".join(f"<tr><td>{html.escape(m)}</td><td>{text(c)}</td><td>{text(t)}</td></tr>\n"
                        for m, c, t in MENU_ROWS)
    key_rows = "".join(f"<tr><td>{html.escape(k)}</td><td>{text(t)}</td></tr>\n" for k, t in KEY_ROWS)
    write("menus.html", page("メニューとキー操作", (
        f"<table border=\"1\" cellpadding=\"3\">\n<tr><th>メニュー</th><th>項目</th><th>内容</th></tr>\n{menu_rows}</table>\n"
        "<p>照査結果の表示は、その計算が済んでいるときだけ選べます。</p>\n"
        f"<h3>キー操作</h3>\n<table border=\"1\" cellpadding=\"3\">\n{key_rows}</table>\n")))

    for index, (name, forms) in enumerate(GROUPS):
        links = "".join(f"<li><a href=\"{form_file(f)}\">{html.escape(FORMS[f][0])}</a></li>\n" for f in forms)
        write(group_file(index), page(name, f"<p>この項目の入力画面と計算画面です。</p>\n<ul>\n{links}</ul>\n"))

    contents = ["<HTML><BODY>\n<UL>\n", sitemap_item("はじめに", "index.html", 1)]
    for index, (name, forms) in enumerate(GROUPS):
        contents.append(sitemap_item(name, group_file(index), 1))
        contents.append("  <UL>\n")
        contents += [sitemap_item(FORMS[f][0], form_file(f), 2) for f in forms]
        contents.append("  </UL>\n")
    contents.append(sitemap_item("計算結果の表示", form_file(446), 1))
    contents.append(sitemap_item("その他の画面", form_file(OTHERS[0]), 1))
    contents.append("  <UL>\n")
    contents += [sitemap_item(FORMS[f][0], form_file(f), 2) for f in OTHERS]
    contents.append("  </UL>\n")
    contents.append(sitemap_item("メニューとキー操作", "menus.html", 1))
    contents.append("</UL>\n</BODY></HTML>\n")
    write("contents.hhc", "".join(contents))

    entries = sorted({(FORMS[f][0], form_file(f)) for f in FORMS} | {("メニュー", "menus.html"), ("キー操作", "menus.html")})
    write("index.hhk", "<HTML><BODY>\n<UL>\n" + "".join(sitemap_item(n, l, 1) for n, l in entries) +
          "</UL>\n</BODY></HTML>\n")

    lines = ["# Context id -> page of the help book (written by tools/make_help_book.py).",
             f"0x{FRAME_ID:04x} index.html"]
    for form_id in sorted(FORMS):
        lines.append(f"0x{form_id:04x} {form_file(form_id)}")
        lines.append(f"0x{CONTROL_BASE | form_id:05x} {form_file(form_id)}")
    lines += [f"0x{command:04x} menus.html" for command in MENU_COMMANDS]
    write("context.map", "\n".join(lines) + "\n")

    write("velquin.hhp", "[OPTIONS]\nTitle=Velquin ヘルプ\nDefault topic=index.html\nContents file=contents.hhc\n"
                         "Index file=index.hhk\nCharset=UTF-8\n")


if __name__ == "__main__":
    main()
