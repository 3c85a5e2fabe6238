/// Grid
/// ----
/// Not used: a struct keeps the part before the separator only.
#[derive(KestrionAvroDecode)]
pub struct Grid {
    /// Matrix
    /// ----
    /// Row
    /// ----
    /// Cell
    /// #[kestrion_number(max = 9)]
    pub cells: Vec<Vec<u16>>,
    /// Tags
    /// #[kestrion_size(max = 3)]
    /// @internal
    /**
     * Up to three tags
     * ----
     * Tag
     */
    /// #[kestrion_size(min = 1)]
    pub tags: Option<Vec<String>>,
    /// Names
    /// ----
    /// Name
    /// ----
    /// more
    pub names: Option<Vec<String>>,
    /// Level
    /// ----
    /// Not shown
    /// #[kestrion_hidden]
    pub level: u8,
    pub rows: Rows,
}

/// Rows
/// #[kestrion_size(max = 8)]
/// ----
/// Row
/// ----
/// of the grid
/// #[kestrion_read_only]
pub type Rows = Vec<String>;
