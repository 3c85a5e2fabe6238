/// Fields are not looked at before the derive test.
#[kestrion_read_only]
#[derive(Debug)]
pub struct S {
    pub a: &'static str,
}
