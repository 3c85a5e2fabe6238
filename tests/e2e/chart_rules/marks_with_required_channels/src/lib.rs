#[derive(KestrionAvroDecode)]
pub struct Station {
    #[kestrion_endpoint_schema(Messages)]
    #[kestrion_endpoint_server]
    pub endpoint: KestrionEndpoint,
}

#[derive(KestrionAvroDecode)]
pub enum Messages {
    #[kestrion_request]
    Ask(bool),
    #[kestrion_response]
    #[kestrion_chart(point)]
    Scatter(Vec<ScatterRow>),
    #[kestrion_response]
    #[kestrion_chart(line)]
    Trend(Vec<TrendRow>),
    #[kestrion_response]
    #[kestrion_chart(area)]
    Band(Vec<BandRow>),
    #[kestrion_response]
    #[kestrion_chart(bar)]
    Totals(Vec<TotalsRow>),
    #[kestrion_response]
    #[kestrion_chart(rect)]
    Grid(Vec<GridRow>),
    #[kestrion_response]
    #[kestrion_chart(rule)]
    Limits(Vec<LimitsRow>),
    #[kestrion_response]
    #[kestrion_chart(arc)]
    Shares(Vec<SharesRow>),
    #[kestrion_response]
    #[kestrion_chart(text)]
    Labels(Vec<LabelsRow>),
}

#[derive(KestrionAvroDecode)]
pub struct ScatterRow {
    #[kestrion_chart_channel(x)]
    pub east: f64,
    #[kestrion_chart_channel(y)]
    pub north: f64,
    #[kestrion_chart_channel(color)]
    pub station: String,
    #[kestrion_chart_channel(size)]
    pub gust: u8,
}

#[derive(KestrionAvroDecode)]
pub struct TrendRow {
    #[kestrion_chart_channel(x)]
    pub at: KestrionDateTime,
    #[kestrion_chart_channel(y)]
    pub speed: f64,
    #[kestrion_chart_channel(strokeDash)]
    pub sensor: Sensor,
}

#[derive(KestrionAvroDecode)]
pub struct BandRow {
    #[kestrion_chart_channel(x)]
    pub at: KestrionDateTime,
    #[kestrion_chart_channel(y)]
    pub low: f64,
    #[kestrion_chart_channel(y2)]
    pub high: f64,
}

#[derive(KestrionAvroDecode)]
pub struct TotalsRow {
    #[kestrion_chart_channel(x)]
    pub station: String,
    #[kestrion_chart_channel(xOffset, tooltip)]
    pub sensor: Sensor,
    #[kestrion_chart_channel(y)]
    #[kestrion_chart_scale(zero = true)]
    pub rain: f64,
}

#[derive(KestrionAvroDecode)]
pub struct GridRow {
    #[kestrion_chart_channel(x)]
    pub hour: KestrionTimeOnly,
    #[kestrion_chart_channel(x2)]
    pub until: KestrionTimeOnly,
    #[kestrion_chart_channel(y)]
    pub station: String,
    #[kestrion_chart_channel(color)]
    #[kestrion_chart_scale(min = -10, max = 40, mid = 0)]
    pub heat: f64,
}

#[derive(KestrionAvroDecode)]
pub struct LimitsRow {
    #[kestrion_chart_channel(x)]
    pub station: String,
    #[kestrion_chart_channel(y)]
    pub low: f64,
    #[kestrion_chart_channel(y2)]
    pub high: f64,
}

#[derive(KestrionAvroDecode)]
pub struct SharesRow {
    #[kestrion_chart_channel(theta)]
    pub start: f64,
    #[kestrion_chart_channel(theta2)]
    pub end: f64,
    #[kestrion_chart_channel(fill)]
    pub sensor: Sensor,
}

#[derive(KestrionAvroDecode)]
pub struct LabelsRow {
    #[kestrion_chart_channel(x)]
    pub east: f64,
    #[kestrion_chart_channel(y)]
    pub north: f64,
    #[kestrion_chart_channel(text, tooltip)]
    pub name: String,
}

#[derive(KestrionAvroDecode)]
pub enum Sensor {
    Wind,
    Rain,
}
