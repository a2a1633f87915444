"""Checks the demo shop that scripts/make-demo-shop creates."""

import pathlib
import sqlite3
import subprocess
import sys
import tempfile
import unittest

TOP = pathlib.Path(__file__).resolve().parents[2]
COLUMNS = ["sort_idx", "in_use", "item_type", "sub_type", "item_guid", "cur_num", "max_num",
           "batch_size", "batch_price", "batch_discount_price", "group_limit", "group_rate",
           "sell_count", "rent_remain_sec", "hot_sell"]
CATEGORIES = {(1, 2), (1, 3), (1, 4), (1, 5), (11, 12), (11, 13), (71, 72), (71, 73), (71, 74),
              (71, 75), (71, 76), (21, 22), (21, 23), (31, 32), (31, 33), (31, 34), (31, 35),
              (41, 42), (41, 43), (51, 52), (51, 53), (51, 54), (51, 55), (51, 56), (61, 62),
              (61, 63), (61, 64), (61, 65), (61, 66), (61, 67), (61, 68), (81, 81)}


def make_demo_shop(path):
    subprocess.run([sys.executable, TOP / "scripts" / "make-demo-shop", path], check=True,
                   stdout=subprocess.DEVNULL)
    with sqlite3.connect(path) as database:
        columns = [(row[1], row[2]) for row in database.execute("PRAGMA table_info(item_shop)")]
        rows = database.execute("SELECT * FROM item_shop ORDER BY rowid").fetchall()
        types = database.execute(
            "SELECT DISTINCT " + " || ".join(f"typeof({c})" for c in COLUMNS) + " FROM item_shop"
        ).fetchall()
    return columns, rows, types


class DemoShop(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.path = pathlib.Path(cls.folder.name) / "demo.db"
        cls.path.write_bytes(b"not a database")  # an existing file is replaced
        cls.columns, cls.rows, cls.types = make_demo_shop(cls.path)
        cls.shop = [dict(zip(COLUMNS, row)) for row in cls.rows]

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_table_has_the_fifteen_integer_columns_in_order(self):
        self.assertEqual(self.columns, [(column, "INTEGER") for column in COLUMNS])
        self.assertEqual(self.types, [("integer" * len(COLUMNS),)])

    def test_a_few_thousand_goods_in_all_32_categories(self):
        self.assertTrue(2000 <= len(self.shop) <= 5000, len(self.shop))
        categories = {(row["item_type"], row["sub_type"]) for row in self.shop}
        self.assertEqual(categories, CATEGORIES)

    def test_hot_sell_is_set_exactly_in_the_hot_sell_category(self):
        for row in self.shop:
            hot = (row["item_type"], row["sub_type"]) == (1, 4)
            self.assertEqual(row["hot_sell"], 1 if hot else 0, row)

    def test_sort_index_numbers_the_goods_by_category_and_item(self):
        order = sorted(self.shop, key=lambda r: (r["item_type"], r["sub_type"], r["item_guid"]))
        self.assertEqual([row["sort_idx"] for row in order], list(range(1, len(self.shop) + 1)))

    def test_items_come_from_the_built_in_catalogue_once_per_category(self):
        lines = (TOP / "data" / "item_catalogue.csv").read_bytes().split(b"\r\n")[1:-1]
        catalogue = {int(line.split(b",")[0]) for line in lines}
        self.assertLessEqual({row["item_guid"] for row in self.shop}, catalogue)
        keys = [(row["item_type"], row["sub_type"], row["item_guid"]) for row in self.shop]
        self.assertEqual(len(keys), len(set(keys)))

    def test_batches_and_prices_are_plausible(self):
        for row in self.shop:
            self.assertGreaterEqual(row["batch_size"], 1, row)
            self.assertGreater(row["batch_discount_price"], 0, row)
            self.assertLessEqual(row["batch_discount_price"], row["batch_price"], row)
            self.assertIn(row["rent_remain_sec"], (0, 7 * 86400, 30 * 86400), row)

    def test_the_same_rows_on_every_run(self):
        with tempfile.TemporaryDirectory() as folder:
            _, rows, _ = make_demo_shop(pathlib.Path(folder) / "again.db")
        self.assertEqual(rows, self.rows)


if __name__ == "__main__":
    unittest.main()
