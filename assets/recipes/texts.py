"""The Vietnamese texts. Their sources are assets/lang/vi/<area>.json."""

from assetbuild import catalog
from assetbuild.texts import language_table

language_table("lang/language_vi.json", catalog.root / "lang" / "vi")
