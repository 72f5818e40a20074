#pragma once
// The 21 textures: every texture index of the program (banner, grid, selector cell)
// names an entry of this table.

constexpr int kTextureCount = 21;

// The "IDR_IMG" resource id of a texture index: 400 + index for 0..20. Any other index
// (a stored value the program never wrote) gives entry 0, so nothing outside the table
// is read.
int TextureResourceId(int index);
